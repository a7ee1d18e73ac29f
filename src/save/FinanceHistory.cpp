/*
 * Keeps one record of funds, net worth, income and expenses for a finished month and stores the
 * series as a text file next to a save slot. 月末记录逻辑 extends months_, 写入 puts it on disk, and 读取
 * replaces it with what Decode accepts. 文件路径_ and 文件月数_ remember which file matches memory and how
 * far, which decides between appending and rewriting. 读取 compares months with TimeData, so the
 * loaded date has to be in the game before it is called.
 */
#include "save/FinanceHistory.h"

#include "clock/TimeData.h"
#include "company/PlayerData.h"

#include <charconv>
#include <sstream>

namespace qm {

namespace {

// Decode compares the first line with this text exactly, so changing it makes existing files read
// as having no months.
constexpr const char* kHeader = "quillmont finance history 1";

// The order of the values is the column order in the file; reordering them would mislabel months
// already saved.
std::array<Decimal, 月末财务::kKinds> 月收入(const PlayerData& p)
{
    return {p.获取月生产收入(), p.获取月投资收入(), p.获取月经营收入(), p.获取月其他收入()};
}

// Index 2 holds staff costs here but operating income in 月收入, so equal indexes are not always
// counterparts.
std::array<Decimal, 月末财务::kKinds> 月支出(const PlayerData& p)
{
    return {p.获取月生产支出(), p.获取月投资支出(), p.获取月人员支出(), p.获取月其他支出()};
}

// Succeeds only when the whole field is a number in range: "12x" stops before the end, and an
// empty field is an error.
bool ParseInt(const std::string& field, int64_t& out)
{
    const char* end = field.data() + field.size();
    const auto [at, ec] = std::from_chars(field.data(), end, out);
    return ec == std::errc() && at == end;
}

// year month funds netWorth income×4 expense×4, tab-separated.
bool ParseLine(const std::string& line, 月末财务& out)
{
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, '\t')) fields.push_back(field);
    if (fields.size() != 4 + 2 * 月末财务::kKinds) return false;
    int64_t year = 0, month = 0;
    if (!ParseInt(fields[0], year) || !ParseInt(fields[1], month) || !ParseInt(fields[2], out.funds) ||
        !ParseInt(fields[3], out.netWorth))
        return false;
    // Checked while still 64-bit, so the casts below cannot cut off a large value.
    if (year < 0 || year > 100000 || month < 1 || month > 12) return false;
    out.year = static_cast<int>(year);
    out.month = static_cast<int>(month);
    // Income columns come first: with four kinds, k = 5 reads fields[9] into expense[1].
    for (int k = 0; k < 2 * 月末财务::kKinds; ++k) {
        const auto value = Decimal::Parse(fields[4 + k]);
        if (!value) return false;
        (k < 月末财务::kKinds ? out.income[k] : out.expense[k - 月末财务::kKinds]) = *value;
    }
    return true;
}

// year month funds netWorth income×4 expense×4, tab-separated, and the line's end.
std::string 编码行(const 月末财务& m)
{
    std::string out = std::to_string(m.year) + "\t" + std::to_string(m.month) + "\t" + std::to_string(m.funds) + "\t" +
                      std::to_string(m.netWorth);
    for (const Decimal& d : m.income) out += "\t" + d.ToString();
    for (const Decimal& d : m.expense) out += "\t" + d.ToString();
    return out + "\n";
}

// Strict order: 2023/12 is before 2024/1, but a month is not before itself.
bool Before(int year, int month, int otherYear, int otherMonth)
{
    return year < otherYear || (year == otherYear && month < otherMonth);
}

} // namespace

Decimal 月末财务::TotalIncome() const
{
    Decimal sum;
    for (const Decimal& d : income) sum += d;
    return sum;
}

Decimal 月末财务::TotalExpense() const
{
    Decimal sum;
    for (const Decimal& d : expense) sum += d;
    return sum;
}

void FinanceHistory::月末记录逻辑()
{
    const TimeData& t = *TimeData::Instance;
    const PlayerData& p = *PlayerData::Instance;
    if (t.获取时() != 0 || t.获取日() != 1 || !p.有公司() || !p.获取公司状态()) return;
    月末财务 m;
    // The month that just ended: on day 1 of month 1 in year 5 this gives month 12 of year 4.
    m.month = t.获取月() == 1 ? 12 : t.获取月() - 1;
    m.year = t.获取月() == 1 ? t.获取年() - 1 : t.获取年();
    // A second call for the same month adds nothing, which keeps months_ in the strictly rising
    // order Decode demands.
    if (!months_.empty() && !Before(months_.back().year, months_.back().month, m.year, m.month)) return;
    m.funds = p.获取公司资金();
    m.netWorth = p.获取公司净资产();
    m.income = 月收入(p);
    m.expense = 月支出(p);
    // Decode refuses a file with more than kMaxMonths, so the oldest month goes first; the encoded
    // bytes still start with it and cannot simply be extended.
    if (months_.size() >= kMaxMonths) {
        months_.erase(months_.begin());
        重新编码();
    }
    months_.push_back(m);
}

std::string FinanceHistory::Encode(const std::vector<月末财务>& months)
{
    std::string out = std::string(kHeader) + "\n";
    for (const 月末财务& m : months) out += 编码行(m);
    return out;
}

const std::vector<uint8_t>& FinanceHistory::文件内容() const
{
    // Encoded lines are kept between calls: with 10 encoded and 12 held, only the last two are
    // added. More encoded than held means starting again from the header.
    if (已编码月数_ == 0 || 已编码月数_ > months_.size()) {
        const std::string header = std::string(kHeader) + "\n";
        已编码_.assign(header.begin(), header.end());
        已编码月数_ = 0;
    }
    for (; 已编码月数_ < months_.size(); ++已编码月数_) {
        const std::string line = 编码行(months_[已编码月数_]);
        已编码_.insert(已编码_.end(), line.begin(), line.end());
    }
    return 已编码_;
}

// One malformed, surplus or out-of-order line discards every month rather than returning part of
// the history.
std::vector<月末财务> FinanceHistory::Decode(const std::string& text, bool* whole)
{
    if (whole) *whole = false;
    std::vector<月末财务> months;
    // Only lines with their line end count.
    std::istringstream in(text.substr(0, text.rfind('\n') + 1));
    std::string line;
    if (!std::getline(in, line) || line != kHeader) return {};
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        月末财务 m;
        if (!ParseLine(line, m) || months.size() >= kMaxMonths) return {};
        if (!months.empty() && !Before(months.back().year, months.back().month, m.year, m.month)) return {};
        months.push_back(m);
    }
    // False when a cut-off last line was dropped, since an append would continue that fragment.
    // The matched header guarantees text is not empty.
    if (whole) *whole = text.back() == '\n';
    return months;
}

bool FinanceHistory::写入(const std::string& slotPath)
{
    if (!files_ || slotPath.empty()) return false;
    const std::string path = PathFor(slotPath);
    // Appending needs the same file, holding no more months than memory; otherwise the whole file
    // is replaced.
    const bool written = path == 文件路径_ && 文件月数_ <= months_.size() ? 追加新月份(path)
                                                                         : files_->WriteFileAtomic(path, 文件内容());
    // A failed write may have left the file with part of its bytes.
    文件路径_ = written ? path : "";
    文件月数_ = months_.size();
    return written;
}

bool FinanceHistory::追加新月份(const std::string& path)
{
    std::string lines;
    for (size_t i = 文件月数_; i < months_.size(); ++i) lines += 编码行(months_[i]);
    return files_->AppendFile(path, std::vector<uint8_t>(lines.begin(), lines.end()));
}

void FinanceHistory::读取(const std::string& slotPath)
{
    // Cleared before any early return, so a slot without a readable history does not keep the
    // previous game's months.
    months_.clear();
    重新编码();
    if (!files_ || slotPath.empty() || !files_->Exists(PathFor(slotPath))) return;
    const auto bytes = files_->ReadFile(PathFor(slotPath), kMaxFileBytes);
    if (!bytes) return;
    bool whole = false;
    months_ = Decode(std::string(bytes->begin(), bytes->end()), &whole);
    // A history written by a later save of the slot than the one loaded keeps only the
    // months the loaded date has ended.
    const TimeData& t = *TimeData::Instance;
    const size_t read = months_.size();
    // With a loaded date in 2024/3, months up to 2024/2 stay.
    std::erase_if(months_, [&](const 月末财务& m) { return !Before(m.year, m.month, t.获取年(), t.获取月()); });
    // The next write appends only to a file that holds exactly these months.
    if (whole && months_.size() == read) {
        文件路径_ = PathFor(slotPath);
        文件月数_ = read;
    }
}

void FinanceHistory::删除(const std::string& slotPath)
{
    // Forgetting the path makes the next 写入 create a full file with its header instead of
    // appending to a deleted one.
    if (PathFor(slotPath) == 文件路径_) 文件路径_.clear();
    if (files_ && !slotPath.empty() && files_->Exists(PathFor(slotPath))) files_->Delete(PathFor(slotPath));
}

} // namespace qm
