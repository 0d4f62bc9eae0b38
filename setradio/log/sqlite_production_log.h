#pragma once
// The production log in a SQLite file through Qt SQL, by default in the user's data folder.
#include "setradio/log/production_log.h"

#include <QString>

namespace r4mxt::setradio {

class SqliteProductionLog : public ProductionLog {
  public:
    // Opens (and creates when missing) the log file; check isOpen().
    explicit SqliteProductionLog(const QString& path = DefaultPath());
    ~SqliteProductionLog() override;
    SqliteProductionLog(const SqliteProductionLog&) = delete;
    SqliteProductionLog& operator=(const SqliteProductionLog&) = delete;

    // "r4mxt/production-log.sqlite" in the user's data folder (XDG_DATA_HOME).
    static QString DefaultPath();
    bool isOpen() const { return open_; }
    const QString& path() const { return path_; }

    std::optional<int> newGroup() override;
    bool add(const ProductionRecord& record) override;
    std::optional<std::vector<ProductionRecord>> records() override;
    std::string lastError() const override { return lastError_; }

  private:
    bool fail(const QString& what, const QString& why);

    QString path_;
    QString connection_;
    bool open_ = false;
    std::string lastError_;
};

} // namespace r4mxt::setradio
