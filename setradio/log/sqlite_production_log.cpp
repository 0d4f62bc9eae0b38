/*
 * Keeps the production log in a SQLite table opened through Qt SQL, under a connection name of its
 * own. The constructor creates the folder, opens the file and creates the table, and it sets open_
 * only when all of that worked. Until then, every other method returns its failure value at once.
 * Each failure goes through fail(), which stores the text that lastError() returns. Each row gets
 * an autoincrement id, and records() orders by it to give the rows oldest first.
 */
#include "setradio/log/sqlite_production_log.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>
#include <QVariant>

namespace r4mxt::setradio {

namespace {

// The grp column holds ProductionRecord::group. IF NOT EXISTS lets every open of an existing file
// run this statement without touching the rows already there.
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS radios ("
                                     " id INTEGER PRIMARY KEY AUTOINCREMENT,"
                                     " time TEXT NOT NULL, bench TEXT NOT NULL,"
                                     " grp INTEGER NOT NULL, radio_number INTEGER NOT NULL,"
                                     " model TEXT NOT NULL, band INTEGER NOT NULL,"
                                     " radio_serial TEXT NOT NULL, written TEXT NOT NULL,"
                                     " serial_written TEXT NOT NULL, result TEXT NOT NULL)";

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString SqliteProductionLog::DefaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           "/r4mxt/production-log.sqlite";
}

SqliteProductionLog::SqliteProductionLog(const QString& path)
    : path_(path), connection_("r4mxt-log-" + QUuid::createUuid().toString()) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        fail("cannot create the folder of", path);
        return;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection_);
    if (!db.isValid()) {
        fail("no SQLite driver for", "install the package libqt6sql6-sqlite");
        return;
    }
    db.setDatabaseName(path);
    if (!db.open()) {
        fail("cannot open " + path, db.lastError().text());
        return;
    }
    QSqlQuery query(db);
    if (!query.exec(kCreateTable)) {
        fail("cannot prepare " + path, query.lastError().text());
        return;
    }
    // open_ stays false on every early return above, so isOpen() tells whether the table can be
    // used.
    open_ = true;
}

SqliteProductionLog::~SqliteProductionLog() {
    {
        // This handle lives in its own block so that it is destroyed before removeDatabase()
        // below, which Qt needs in order to drop the connection while no handle refers to it.
        // Passing false avoids opening the database just to close it.
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

// Returns false so that a caller can store the error and return in one statement.
bool SqliteProductionLog::fail(const QString& what, const QString& why) {
    lastError_ = (what + ": " + why).toStdString();
    return false;
}

std::optional<int> SqliteProductionLog::newGroup() {
    if (!open_)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection_));
    // COALESCE turns the MAX of an empty table into 0, so the first group is 1. With groups 1 to 7
    // logged, the next is 8. Radios written alone are stored with grp 0 and never raise it.
    if (!query.exec("SELECT COALESCE(MAX(grp), 0) + 1 FROM radios") || !query.next()) {
        fail("cannot read " + path_, query.lastError().text());
        return std::nullopt;
    }
    return query.value(0).toInt();
}

bool SqliteProductionLog::add(const ProductionRecord& r) {
    if (!open_)
        return false;
    QSqlDatabase db = QSqlDatabase::database(connection_);
    // Each record gets its own transaction, so a failed insert leaves no part of it in the file.
    if (!db.transaction())
        return fail("cannot write " + path_, db.lastError().text());
    QSqlQuery query(db);
    query.prepare("INSERT INTO radios (time, bench, grp, radio_number, model, band, radio_serial,"
                  " written, serial_written, result) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    for (const QVariant& value :
         {QVariant(Q(r.time)), QVariant(Q(r.bench)), QVariant(r.group), QVariant(r.radioNumber),
          QVariant(Q(r.model)), QVariant(r.band), QVariant(Q(r.radioSerial)),
          QVariant(Q(r.written)), QVariant(Q(r.serialWritten)), QVariant(Q(r.result))})
        query.addBindValue(value);
    if (!query.exec()) {
        // The error text is taken before rollback(), which can replace it.
        const QString why = query.lastError().text();
        db.rollback();
        return fail("cannot write " + path_, why);
    }
    if (!db.commit()) {
        const QString why = db.lastError().text();
        db.rollback();
        return fail("cannot write " + path_, why);
    }
    return true;
}

std::optional<std::vector<ProductionRecord>> SqliteProductionLog::records() {
    if (!open_)
        return std::nullopt;
    QSqlQuery query(QSqlDatabase::database(connection_));
    // ORDER BY id returns the rows in the order they were inserted, because the AUTOINCREMENT id
    // rises with each insert.
    if (!query.exec("SELECT time, bench, grp, radio_number, model, band, radio_serial, written,"
                    " serial_written, result FROM radios ORDER BY id")) {
        fail("cannot read " + path_, query.lastError().text());
        return std::nullopt;
    }
    std::vector<ProductionRecord> list;
    while (query.next()) {
        ProductionRecord r;
        r.time = query.value(0).toString().toStdString();
        r.bench = query.value(1).toString().toStdString();
        r.group = query.value(2).toInt();
        r.radioNumber = query.value(3).toInt();
        r.model = query.value(4).toString().toStdString();
        r.band = query.value(5).toInt();
        r.radioSerial = query.value(6).toString().toStdString();
        r.written = query.value(7).toString().toStdString();
        r.serialWritten = query.value(8).toString().toStdString();
        r.result = query.value(9).toString().toStdString();
        list.push_back(std::move(r));
    }
    return list;
}

} // namespace r4mxt::setradio
