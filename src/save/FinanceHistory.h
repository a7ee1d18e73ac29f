#pragma once
// The company's month-end figures (funds, net worth, the month's income and expenses by
// kind), kept while the game runs and stored in a file of its own beside the slot file,
// which keeps the older build's format. A slot without a history file starts an empty one.
#include "core/Decimal.h"
#include "core/Platform.h"
#include "core/Singleton.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qm {

struct 月末财务 {
    static constexpr int kKinds = 4;
    int year = 0, month = 0;   // the month that ended
    int64_t funds = 0, netWorth = 0;
    // The month's statistics of the company record: income from production, investment,
    // business and other; expenses for production, investment, staff and other.
    std::array<Decimal, kKinds> income{}, expense{};
    Decimal TotalIncome() const;
    Decimal TotalExpense() const;
};

class FinanceHistory : public Singleton<FinanceHistory> {
public:
    static constexpr size_t kMaxMonths = 12 * 10000;
    static constexpr size_t kMaxFileBytes = 64u * 1024 * 1024;
    static constexpr const char* kIncomeKinds[月末财务::kKinds] = {"生产收入", "投资收入", "经营收入", "其他收入"};
    static constexpr const char* kExpenseKinds[月末财务::kKinds] = {"生产支出", "投资支出", "人员支出", "其他支出"};

    explicit FinanceHistory(IFiles* files) : files_(files) {}

    // At the first hour of a month, before its turn clears the month's statistics: the
    // figures of the month that ended.
    void 月末记录逻辑();
    void 清空()
    {
        months_.clear();
        重新编码();
    }
    // Beside the slot file at `slotPath`: written after the slot, read after it loads (records
    // of months the loaded date has not ended yet are dropped); an unreadable file reads empty.
    // When the file holds exactly the months before the ones recorded since it was last
    // written or read, only those are appended; otherwise it is rewritten whole.
    bool 写入(const std::string& slotPath);
    void 读取(const std::string& slotPath);
    void 删除(const std::string& slotPath);

    const std::vector<月末财务>& Months() const { return months_; }

    static std::string PathFor(const std::string& slotPath) { return slotPath + ".history"; }
    static std::string Encode(const std::vector<月末财务>& months);
    // Empty when any line is malformed. A final line without its line end (an append cut
    // short) is left out; `whole`, when given, tells whether there was none and every line read.
    static std::vector<月末财务> Decode(const std::string& text, bool* whole = nullptr);

private:
    // The file's bytes for the months so far: the months recorded since the last write are
    // encoded and appended, the others kept (anything but a new month starts them over).
    const std::vector<uint8_t>& 文件内容() const;
    // Anything but a new month starts the encoded bytes over, and leaves the file on disk
    // holding other months than the first ones.
    void 重新编码()
    {
        已编码月数_ = 0;
        文件路径_.clear();
    }
    bool 追加新月份(const std::string& path);

    IFiles* files_;
    std::vector<月末财务> months_;
    mutable std::vector<uint8_t> 已编码_;
    mutable size_t 已编码月数_ = 0;
    // The history file last written or read whole, and how many of the first months it holds.
    std::string 文件路径_;
    size_t 文件月数_ = 0;
};

} // namespace qm
