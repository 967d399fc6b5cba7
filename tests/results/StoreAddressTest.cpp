// The store's address: a password in the URL is refused, the other libpq parameters reach the
// server, quoted as libpq reads them, and an unknown one is refused by name.
#include "OpenStore.h"
#include "RecordsTest.h"

using namespace velmor::results;
using namespace velmor::testing;

namespace {

QString refusal(const QString& url) {
    const auto parsed = parseResultsUrl(url);
    const auto* why = std::get_if<QString>(&parsed);
    return why ? *why : QString();
}

TEST(StoreAddressTest, refusesPasswordsAndUnknownParametersAndPassesTheOthersQuoted) {
    for (const char* url : {"postgresql://bench:secret@lab-db/results",
                            "postgresql://bench@lab-db/results?password=secret",
                            "postgresql://bench@lab-db/results?sslpassword=secret"}) {
        const QString why = refusal(QString::fromLatin1(url));
        EXPECT_TRUE(why.contains("~/.pgpass") && why.contains("PGPASSWORD")) << url;
        EXPECT_FALSE(why.contains("secret")) << why.toStdString();
    }
    const QString unknown =
        refusal("postgresql://bench@lab-db/results?sslmode=require&ssl%1Bmode=1");
    EXPECT_TRUE(unknown.contains("\"ssl%1Bmode\" is not one")) << unknown.toStdString();
    EXPECT_TRUE(unknown.contains("sslrootcert")) << "the message lists the accepted ones";
    EXPECT_TRUE(refusal("postgresql://bench@lab-db/results?options=a%3Bb").contains("';'"));
    EXPECT_TRUE(refusal("postgresql://bench@lab-db/results?options=%0A").contains("control"));
    EXPECT_TRUE(refusal("postgresql://bench@lab-db/results?sslmode=require&sslmode=disable")
                    .contains("twice"));

    const QString url = "postgresql://bench@lab-db:5434/results?sslmode=require&host=/run/pg"
                        "&application_name=bench%20o'7%5C&sslrootcert=/etc/lab/ca.pem";
    const auto parsed = parseResultsUrl(url);
    ASSERT_TRUE(std::holds_alternative<StoreAddress>(parsed)) << refusal(url).toStdString();
    const StoreAddress& address = std::get<StoreAddress>(parsed);
    EXPECT_EQ(address.host, "/run/pg");
    EXPECT_EQ(address.port, 5434);
    EXPECT_EQ(postgresConnectOptions(address),
              "sslmode='require' application_name='bench o\\'7\\\\' "
              "sslrootcert='/etc/lab/ca.pem' connect_timeout=3");
    EXPECT_EQ(postgresConnectOptions(std::get<StoreAddress>(
                  parseResultsUrl("postgresql://bench@lab-db/results?connect_timeout=10"))),
              "connect_timeout='10'");
}

TEST(StoreAddressTest, parametersOfTheUrlReachTheServer) {
    PgServer server;
    ASSERT_EQ(server.start(), std::nullopt);
    const auto parsed =
        parseResultsUrl(server.url() + "&application_name=bench%20o'7&connect_timeout=5");
    ASSERT_TRUE(std::holds_alternative<StoreAddress>(parsed));
    EXPECT_EQ(scalar(std::get<StoreAddress>(parsed),
                     "SELECT application_name FROM pg_stat_activity WHERE pid = pg_backend_pid()")
                  .toString(),
              "bench o'7");
}

} // namespace
