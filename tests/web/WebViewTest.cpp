// velmor-results serve over HTTP: the pages and their filters, unknown ids, a hostile record, the
// token, and both engines.
#include "Calibrations.h"
#include "PlanRuns.h"
#include "WebServer.h"

#include "PgServer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace velmor::testing;

namespace {

struct Store {
    Store() {
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        url = QStringLiteral("sqlite:") + dir.filePath(QStringLiteral("results.sqlite"));
    }
    QByteArray digest() const {
        QFile f(dir.filePath(QStringLiteral("results.sqlite")));
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }
    QTemporaryDir dir;
    QString url;
};

velmor::results::StoreAddress addressOf(const QString& url) {
    return std::get<velmor::results::StoreAddress>(velmor::results::parseResultsUrl(url));
}

int rowsOf(const QByteArray& page) {
    return static_cast<int>(page.count("<tr><td>"));
}

// The list, its filters and paging, a record of each kind with its picture and files, a unit's
// history, the summary, and what is not there: the same answers over either engine.
void pagesAnswer(const QString& url) {
    WebServer server({QStringLiteral("--results"), url, QStringLiteral("--listen"),
                      QStringLiteral("127.0.0.1:0")});
    ASSERT_FALSE(server.url().isEmpty()) << server.process().readAllStandardError().toStdString();

    const Answer list = server.get(QStringLiteral("/"));
    ASSERT_EQ(list.status, 200) << list.body.toStdString();
    EXPECT_EQ(rowsOf(list.body), 50); // 62 records, 50 a page
    EXPECT_TRUE(list.body.contains("page=1")) << "no link to the older page";
    EXPECT_EQ(rowsOf(server.get(QStringLiteral("/?page=1")).body), 12);
    EXPECT_TRUE(list.headers.contains("Content-Security-Policy: default-src 'none'"));

    // Each filter alone, then together; dates are UTC days, "to" includes its day.
    const std::pair<const char*, int> filtered[] = {
        {"/?unit=PSU-1", 15},    {"/?model=ATX-650", 30},
        {"/?bench=bench-3", 1},  {"/?operator=A.%20Petrov", 50},
        {"/?verdict=fail", 20},  {"/?verdict=pass", 40},
        {"/?kind=session", 1},   {"/?from=2026-12-02&to=2026-12-02", 21},
        {"/?to=2026-12-01", 20}, {"/?unit=PSU-1&model=ATX-650&verdict=pass&bench=bench-2", 10},
        {"/?name=escaped", 1}};
    for (const auto& [path, rows] : filtered) {
        const Answer a = server.get(QString::fromLatin1(path));
        EXPECT_EQ(a.status, 200) << path;
        EXPECT_EQ(rowsOf(a.body), rows) << path;
    }
    for (const char* bad : {"/?verdict=maybe", "/?from=yesterday", "/?page=-1", "/?kind=cell"})
        EXPECT_EQ(server.get(QString::fromLatin1(bad)).status, 400) << bad;

    const QString sweep = QStringLiteral("/record/aa000000-0000-4000-8000-000000000000");
    const Answer record = server.get(sweep);
    ASSERT_EQ(record.status, 200);
    EXPECT_TRUE(record.body.contains("map.png") && record.body.contains("fail") &&
                record.body.contains("PSU-0"));
    // The sweep's figures as tables, not the command line's text.
    EXPECT_TRUE(record.body.contains("<tr><th>cells</th><td class=\"n\">1600</td></tr>"))
        << record.body.toStdString();
    EXPECT_TRUE(record.body.contains("<tr><td>+12 V</td><td>"));
    EXPECT_FALSE(record.body.contains("<pre>"));
    const Answer map = server.get(sweep + QStringLiteral("/map.png"));
    EXPECT_EQ(map.status, 200);
    EXPECT_TRUE(map.body.startsWith("\x89PNG"));
    EXPECT_TRUE(server.get(sweep + QStringLiteral("/report.pdf")).body.startsWith("%PDF"));
    EXPECT_TRUE(server.get(sweep + QStringLiteral("/export.csv")).body.startsWith("row,column"));
    const QString session = QStringLiteral("/record/bb000000-0000-4000-8000-000000000000");
    const Answer s = server.get(session);
    EXPECT_EQ(s.status, 200);
    EXPECT_TRUE(s.body.contains("<tr><th>readings</th><td class=\"n\">5</td></tr>"))
        << s.body.toStdString();
    EXPECT_TRUE(s.body.contains("<tr><th>overload cuts</th><td class=\"n\">1</td></tr>"));
    EXPECT_TRUE(s.body.contains("&lt;i&gt;+12 V 10.5 A&lt;/i&gt;</td></tr>"));
    EXPECT_TRUE(s.body.contains("<a href=\"/unit?serial=PSU-9\">PSU-9</a>"));
    EXPECT_FALSE(s.body.contains("<pre>"));
    EXPECT_TRUE(server.get(session + QStringLiteral("/export.csv")).body.startsWith("at,b1"));
    EXPECT_EQ(server.get(session + QStringLiteral("/map.png")).status, 404);
    EXPECT_TRUE(s.body.contains("volts.png"));
    EXPECT_TRUE(server.get(session + QStringLiteral("/volts.png")).body.startsWith("\x89PNG"));
    EXPECT_EQ(server.get(sweep + QStringLiteral("/volts.png")).status, 404);

    const Answer unit = server.get(QStringLiteral("/unit?serial=PSU-1"));
    EXPECT_EQ(unit.status, 200);
    EXPECT_EQ(unit.body.count("<td>sweep</td>"), 15) << unit.body.toStdString();
    EXPECT_EQ(unit.body.count("<td><a href=\"/record/aa"), 15);
    const Answer summary = server.get(QStringLiteral("/summary"));
    EXPECT_EQ(summary.status, 200);
    EXPECT_TRUE(summary.body.contains("ATX-650")) << summary.body.toStdString();

    // A short id as the list shows it opens its record; one that starts several lists them.
    const Answer shortId = server.get(QStringLiteral("/record/aa000001"));
    EXPECT_EQ(shortId.status, 200);
    EXPECT_TRUE(shortId.body.contains("aa000001-0000-4000-8000-000000000000"));
    const Answer several = server.get(QStringLiteral("/record/aa00000"));
    EXPECT_EQ(several.status, 300);
    EXPECT_EQ(several.body.count("<li><a href=\"/record/aa00000"), 10)
        << several.body.toStdString();

    // Unknown, malformed and traversing ids, unknown pages and files.
    for (const char* missing :
         {"/record/0123abcd", "/record/not-an-id", "/record/..%2F..%2Fetc%2Fpasswd",
          "/record/aa000000-0000-4000-8000-000000000000/secret.txt", "/nothing",
          "/record/dd000000-0000-4000-8000-000000000000/map.png"})
        EXPECT_EQ(server.get(QString::fromLatin1(missing)).status, 404) << missing;
}

} // namespace

TEST(WebViewTest, PagesFiltersAndUnknownIdsOnSqlite) {
    Store store;
    ASSERT_EQ(fillStore(addressOf(store.url)), std::nullopt);
    const QByteArray before = store.digest();
    pagesAnswer(store.url);
    EXPECT_EQ(store.digest(), before) << "serving changed the store";
}

TEST(WebViewTest, PagesFiltersAndUnknownIdsOnPostgres) {
    Store home;
    PgServer pg;
    ASSERT_EQ(pg.start(), std::nullopt);
    ASSERT_EQ(fillStore(addressOf(pg.url())), std::nullopt);
    pagesAnswer(pg.url());
}

// A record whose texts are markup shows them as text, and its files keep to their folder.
TEST(WebViewTest, HostileRecordIsEscaped) {
    Store store;
    ASSERT_EQ(fillStore(addressOf(store.url)), std::nullopt);
    WebServer server({QStringLiteral("--results"), store.url, QStringLiteral("--listen"),
                      QStringLiteral("127.0.0.1:0")});
    ASSERT_FALSE(server.url().isEmpty());
    const QString hostile = QStringLiteral("/record/cc000000-0000-4000-8000-000000000000");
    for (const QString& path :
         {QStringLiteral("/?unit=%3Cscript%3Ealert(1)%3C%2Fscript%3E"), hostile,
          QStringLiteral("/unit?serial=%3Cscript%3Ealert(1)%3C%2Fscript%3E")}) {
        const Answer a = server.get(path);
        EXPECT_EQ(a.status, 200) << path.toStdString();
        EXPECT_FALSE(a.body.contains("<script") || a.body.contains("<img src=x") ||
                     a.body.contains("<b>bench"))
            << a.body.toStdString();
        EXPECT_TRUE(a.body.contains("&lt;script&gt;alert(1)&lt;/script&gt;")) << path.toStdString();
    }
    EXPECT_TRUE(server.get(hostile).body.contains("O&#39;Brien &amp; Co"));
    const Answer pdf = server.get(hostile + QStringLiteral("/report.pdf"));
    EXPECT_TRUE(pdf.body.startsWith("%PDF"));
    EXPECT_TRUE(pdf.headers.contains("filename=\"___.._escaped.pdf\""))
        << pdf.headers.toStdString();
    EXPECT_FALSE(QFileInfo::exists(store.dir.filePath(QStringLiteral("../escaped.pdf"))));
}

// Off loopback only with a private token file; then every request shows the token.
TEST(WebViewTest, TokenGuardsTheView) {
    Store store;
    ASSERT_EQ(fillStore(addressOf(store.url)), std::nullopt);
    {
        WebServer open({QStringLiteral("--results"), store.url, QStringLiteral("--listen"),
                        QStringLiteral("0.0.0.0:0")});
        EXPECT_TRUE(open.url().isEmpty());
        open.process().waitForFinished(10000);
        EXPECT_EQ(open.process().exitCode(), 1);
    }
    const QString tokenFile = store.dir.filePath(QStringLiteral("token"));
    QFile file(tokenFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("s3cret-token-of-the-lab\n");
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    {
        WebServer readable({QStringLiteral("--results"), store.url, QStringLiteral("--listen"),
                            QStringLiteral("0.0.0.0:0"), QStringLiteral("--token-file"),
                            tokenFile});
        EXPECT_TRUE(readable.url().isEmpty()) << "a token others may read was taken";
    }
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    WebServer server({QStringLiteral("--results"), store.url, QStringLiteral("--listen"),
                      QStringLiteral("127.0.0.1:0"), QStringLiteral("--token-file"), tokenFile});
    ASSERT_FALSE(server.url().isEmpty());
    EXPECT_EQ(server.get(QStringLiteral("/")).status, 401);
    EXPECT_EQ(
        server.get(QStringLiteral("/"), "Authorization: Bearer wrong-token-of-the-lab\r\n").status,
        401);
    EXPECT_EQ(
        server.get(QStringLiteral("/record/aa000000-0000-4000-8000-000000000000/map.png")).status,
        401);
    EXPECT_EQ(
        server.get(QStringLiteral("/"), "Authorization: Bearer s3cret-token-of-the-lab\r\n").status,
        200);
    EXPECT_EQ(
        server.get(QStringLiteral("/"), "Cookie: a=b; token=s3cret-token-of-the-lab\r\n").status,
        200);
    const Answer query = server.get(QStringLiteral("/?token=s3cret-token-of-the-lab"));
    EXPECT_EQ(query.status, 200);
    EXPECT_TRUE(
        query.headers.contains("Set-Cookie: token=s3cret-token-of-the-lab; Path=/; HttpOnly"));
}

namespace {

// The summary's plan runs over either engine: the groups' counts, yield and failing step, the
// outputs' spread and Cpk, and the rows that break what the bench writes named, not counted.
void summaryCountsRuns(const QString& url) {
    WebServer server({QStringLiteral("--results"), url, QStringLiteral("--listen"),
                      QStringLiteral("127.0.0.1:0")});
    ASSERT_FALSE(server.url().isEmpty()) << server.process().readAllStandardError().toStdString();
    const Answer a = server.get(QStringLiteral("/summary"));
    ASSERT_EQ(a.status, 200) << a.body.toStdString();
    const QByteArray& b = a.body;
    // model, bench, day, runs, passed, units, first-pass yield, most frequent failing step;
    // Cpk only from 25 values, so none of 4
    EXPECT_TRUE(b.contains("<tr><td>ATX-650</td><td>bench-1</td><td>2026-12-01</td><td>4</td>"
                           "<td>2</td><td>3</td><td>33.33 %</td><td>corners</td></tr>"))
        << b.toStdString();
    EXPECT_TRUE(b.contains("<tr><td>ATX-500</td><td>bench-2</td><td>2026-12-02</td><td>1</td>"
                           "<td>1</td><td>1</td><td>100.00 %</td><td>-</td></tr>"));
    // model, plan, step, point, output, LSL, USL, values, mean, sigma, Cpk
    EXPECT_TRUE(b.contains("<tr><td>ATX-650</td><td>quick</td><td>corners</td><td>P1</td>"
                           "<td>+12 V</td><td>11.160</td><td>12.600</td><td>4</td><td>12.000</td>"
                           "<td>0.0816</td><td>-</td></tr>"));
    EXPECT_TRUE(b.contains("<td>+5 V</td><td>4.750</td><td>5.250</td><td>4</td><td>5.000</td>"
                           "<td>0.0000</td><td>-</td></tr>"));
    EXPECT_TRUE(b.contains("<td>+12 V</td><td>11.160</td><td>12.600</td><td>1</td><td>12.200</td>"
                           "<td>-</td><td>-</td></tr>"));
    EXPECT_FALSE(b.contains(" load at ") || b.contains("regulation"));
    EXPECT_TRUE(b.contains("run ee000006-0000-4000-8000-000000000000 is left out"));
    EXPECT_TRUE(b.contains("the volts of run ee000007-0000-4000-8000-000000000000 are left out"));
    EXPECT_FALSE(b.contains("<b>ATX") || b.contains("<script"));
    EXPECT_TRUE(b.contains("&lt;b&gt;ATX&lt;/b&gt;"));
    // The sweeps' table stays.
    EXPECT_TRUE(b.contains("No completed sweeps."));
}

TEST(WebViewTest, CalibrationsAreListedShownEscapedAndLinkedFromTheRunsJudgedWithThem) {
    using namespace velmor;
    using namespace velmor::results;
    Store store;
    ASSERT_EQ(fillRuns(addressOf(store.url)), std::nullopt);
    CalibrationRecord record;
    record.calibration.date = QDate(2026, 12, 1);
    record.calibration.due = QDate(2027, 12, 1);
    record.calibration.meter = {QStringLiteral("<b>DMM</b>"), QStringLiteral("C-1"), 0.02, 0.001};
    record.calibration.inputs[indexOf(Input::Volts12)] = {0.98, 0.01, 0.004};
    record.madeAt = QDateTime(QDate(2026, 12, 1), QTime(7, 0), Qt::UTC);
    record.host = QStringLiteral("bench-1");
    record.operatorName = QStringLiteral("Ivanova");
    record.points = {{Input::Volts12, 100.5, 0.3, 11.4}};
    record.residuals = {0.002};
    ASSERT_EQ(keepCalibration(addressOf(store.url), record), std::nullopt);
    const QString id = record.calibration.id;
    const QString run = QStringLiteral("ff000001-0000-4000-8000-000000000000");
    ASSERT_EQ(storeAll(addressOf(store.url),
                       {RunBegan{run, QStringLiteral("2026-12-02T08:00:00.000Z"),
                                 QStringLiteral("bench-1"), QStringLiteral("/dev/ttyUSB0"),
                                 QStringLiteral("quick"), QStringLiteral("plans/quick.toml"),
                                 QStringLiteral("#"), QStringLiteral("atx3"), UnitIdentity{}, id,
                                 QString()}}),
              std::nullopt);
    const QString sweep = QStringLiteral("ff000002-0000-4000-8000-000000000000");
    ASSERT_EQ(storeAll(addressOf(store.url),
                       {SweepBegan{sweep, QStringLiteral("2026-12-02T09:00:00.000Z"),
                                   QStringLiteral("bench-1"), QStringLiteral("/dev/ttyUSB0"), 0, 0,
                                   255, 693, 685, 1, UnitIdentity{}, id, QString()},
                        RecordEnded{sweep, true, QStringLiteral("2026-12-02T09:00:01.000Z"),
                                    QStringLiteral("completed")}}),
              std::nullopt);
    WebServer server({QStringLiteral("--results"), store.url, QStringLiteral("--listen"),
                      QStringLiteral("127.0.0.1:0")});
    ASSERT_FALSE(server.url().isEmpty());
    const QString href = QStringLiteral("href=\"/calibrations/%1\"").arg(id);

    const Answer list = server.get(QStringLiteral("/calibrations"));
    ASSERT_EQ(list.status, 200) << list.body.toStdString();
    const QString listed = QString::fromUtf8(list.body);
    EXPECT_TRUE(listed.contains(href)) << listed.toStdString();
    EXPECT_TRUE(listed.contains(QStringLiteral("<td>&lt;b&gt;DMM&lt;/b&gt;</td>")));
    EXPECT_FALSE(listed.contains(QStringLiteral("<b>DMM")));

    const Answer shown = server.get(QStringLiteral("/calibrations/") + id.left(8));
    ASSERT_EQ(shown.status, 200) << shown.body.toStdString();
    for (const char* expected : {"<td>Ivanova</td>", "0.980000", "11.4000", "2027-12-01"})
        EXPECT_TRUE(shown.body.contains(expected)) << expected << "\n" << shown.body.toStdString();
    EXPECT_EQ(server.get(QStringLiteral("/calibrations/0000abcd")).status, 404);

    EXPECT_TRUE(
        QString::fromUtf8(server.get(QStringLiteral("/record/") + run).body).contains(href));
    const Answer sweepPage = server.get(QStringLiteral("/record/") + sweep);
    EXPECT_TRUE(QString::fromUtf8(sweepPage.body).contains(href)) << sweepPage.body.toStdString();
    // A run from before calibrations names none.
    EXPECT_FALSE(server.get(QStringLiteral("/record/ee000003-0000-4000-8000-000000000000"))
                     .body.contains("Judged with"));
}

} // namespace

TEST(WebViewTest, SummaryCountsPlanRunsOnSqliteAndPostgres) {
    Store store;
    ASSERT_EQ(fillRuns(addressOf(store.url)), std::nullopt);
    summaryCountsRuns(store.url);
    PgServer pg;
    ASSERT_EQ(pg.start(), std::nullopt);
    ASSERT_EQ(fillRuns(addressOf(pg.url())), std::nullopt);
    summaryCountsRuns(pg.url());
}

// A run's page: what decided it, its steps with their measurements, limits and outcomes, its
// files, and its texts that are markup shown as text.
TEST(WebViewTest, RunPageShowsStepsAndFilesEscaped) {
    Store store;
    ASSERT_EQ(fillRuns(addressOf(store.url)), std::nullopt);
    WebServer server({QStringLiteral("--results"), store.url, QStringLiteral("--listen"),
                      QStringLiteral("127.0.0.1:0")});
    ASSERT_FALSE(server.url().isEmpty());
    const QString run = QStringLiteral("/record/ee000003-0000-4000-8000-000000000000");
    const Answer page = server.get(run);
    ASSERT_EQ(page.status, 200) << page.body.toStdString();
    const QString text = QString::fromUtf8(page.body);
    // The steps' table, then each measurement with its value, unit, limits and outcome, a row
    // that did not pass marked as its outcome.
    for (const char* row :
         {"<tr class=\"fail\"><td class=\"n\">2</td><td>points</td><td>rows</td>"
          "<td><span class=\"fail\">fail</span></td>",
          "<tr class=\"fail\"><td>+12 V at P1</td><td class=\"n\">12</td><td>V</td>"
          "<td class=\"n\">11.16</td><td class=\"n\">12.6</td><td class=\"n\">-</td>"
          "<td class=\"n\">-</td><td class=\"n\">-</td><td><span class=\"fail\">fail</span>",
          "<tr><td>+5 V at P1</td><td class=\"n\">5</td><td>V</td><td class=\"n\">4.75</td>"
          "<td class=\"n\">5.25</td>",
          "<tr><td>regulation +12 V</td><td class=\"n\">1</td><td>%</td><td class=\"n\">-"
          "</td><td class=\"n\">-</td><td class=\"n\">-</td><td class=\"n\">-</td>"
          "<td class=\"n\">-</td><td>-</td></tr>",
          "<a href=\"/unit?serial=PSU-C\">PSU-C</a>", "<th>Readings</th><td>2</td>",
          "Decided by</th><td>+12 V 11.10 V &lt; 11.16 V at P1<"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(row))) << row << "\n" << text.toStdString();
    for (const char* file : {"report.pdf", "export.json", "export.xml", "export.csv"})
        EXPECT_TRUE(text.contains(
            QStringLiteral("href=\"/record/ee000003-0000-4000-8000-000000000000/%1\"").arg(file)))
            << file;
    EXPECT_FALSE(text.contains(QStringLiteral("<pre>")));
    const Answer junit = server.get(run + QStringLiteral("/export.xml"));
    EXPECT_EQ(junit.status, 200);
    EXPECT_TRUE(junit.body.contains("<testsuite") && junit.body.contains("failures=\"2\""))
        << junit.body.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("href=\"/record/ee000003-0000-4000-8000-"
                                             "000000000000/report.pdf\"")));
    const Answer pdf = server.get(run + QStringLiteral("/report.pdf"));
    EXPECT_EQ(pdf.status, 200);
    EXPECT_TRUE(pdf.headers.contains("Content-Type: application/pdf"));
    EXPECT_TRUE(pdf.body.startsWith("%PDF"));
    const Answer json = server.get(run + QStringLiteral("/export.json"));
    EXPECT_EQ(json.status, 200);
    EXPECT_TRUE(json.headers.contains("Content-Type: application/json"));
    EXPECT_TRUE(json.body.startsWith("{") && json.body.contains("+12 V at P1"));
    EXPECT_TRUE(page.body.contains("volts.png"));
    const Answer volts = server.get(run + QStringLiteral("/volts.png"));
    EXPECT_TRUE(volts.headers.contains("Content-Type: image/png"));
    EXPECT_TRUE(QImage::fromData(volts.body, "PNG").width() > 500);

    const Answer hostile =
        server.get(QStringLiteral("/record/ee000007-0000-4000-8000-000000000000"));
    EXPECT_EQ(hostile.status, 200);
    EXPECT_FALSE(hostile.body.contains("<script") || hostile.body.contains("<b>ATX"))
        << hostile.body.toStdString();
    EXPECT_TRUE(hostile.body.contains("&lt;script&gt;step&lt;/script&gt;"));
    EXPECT_TRUE(hostile.body.contains("&lt;script&gt;alert(1)&lt;/script&gt;"));
}
