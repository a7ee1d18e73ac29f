// Line and staff accessors, the level tables and the efficiency of a line.
#include "production/ShengChanData.h"

#include "core/Random.h"

namespace qm {

namespace {
// Post k of a line (0 = manager, 1 to 5 = workers); null for any other k.
template <class Line>
auto 岗位(Line& line, int 工位序号) -> decltype(&line.管理人员序号)
{
    // With a const line the return type becomes a pointer to const, so this one switch serves both
    // the reader and the writer of a post.
    switch (工位序号) {
    case 0: return &line.管理人员序号;
    case 1: return &line.工作人员1序号;
    case 2: return &line.工作人员2序号;
    case 3: return &line.工作人员3序号;
    case 4: return &line.工作人员4序号;
    case 5: return &line.工作人员5序号;
    default: return nullptr;
    }
}
} // namespace

// ---- Lines ----

int ShengChanData::获取生产线岗位人员(int 序号, int 工位序号) const
{
    // 0 stands for a vacant post, an absent line and a post number outside 0 to 5 alike.
    const 生产线属性* line = 查找生产线(序号);
    if (!line) return 0;
    const int32_t* post = 岗位(*line, 工位序号);
    return post ? *post : 0;
}

// Changes only the line, not the person's own 生产线序号 or 工位序号. Kept efficiencies need no reset here,
// since 岗位相同 compares the stored people with the line's current ones.
void ShengChanData::设置生产线岗位人员(int 序号, int 工位序号, int 人员序号)
{
    生产线属性* line = 查找生产线(序号);
    if (!line) return;
    if (int32_t* post = 岗位(*line, 工位序号)) *post = 人员序号;
}

std::string ShengChanData::获取生产线名称(int 序号) const { return 字段或默认(查找生产线(序号), &生产线属性::名称); }

int ShengChanData::获取生产线类型序号(int 序号) const { return 字段或默认(查找生产线(序号), &生产线属性::类型); }

int ShengChanData::获取生产线所在地序号(int 序号) const { return 字段或默认(查找生产线(序号), &生产线属性::所在地序号); }

int ShengChanData::获取生产线生产物品序号(int 序号) const { return 字段或默认(查找生产线(序号), &生产线属性::生产物品); }

// An absent line reads as stopped.
bool ShengChanData::获取生产线状态(int 序号) const
{
    const 生产线属性* line = 查找生产线(序号);
    return line && line->状态;
}

int ShengChanData::获取生产线管理人员序号(int 序号) const { return 获取生产线岗位人员(序号, 0); }
int ShengChanData::获取生产线工作人员1(int 序号) const { return 获取生产线岗位人员(序号, 1); }
int ShengChanData::获取生产线工作人员2(int 序号) const { return 获取生产线岗位人员(序号, 2); }
int ShengChanData::获取生产线工作人员3(int 序号) const { return 获取生产线岗位人员(序号, 3); }
int ShengChanData::获取生产线工作人员4(int 序号) const { return 获取生产线岗位人员(序号, 4); }
int ShengChanData::获取生产线工作人员5(int 序号) const { return 获取生产线岗位人员(序号, 5); }
void ShengChanData::设置生产线管理人员(int 序号, int 人员序号) { 设置生产线岗位人员(序号, 0, 人员序号); }
void ShengChanData::设置生产线工作人员1(int 序号, int 人员序号) { 设置生产线岗位人员(序号, 1, 人员序号); }
void ShengChanData::设置生产线工作人员2(int 序号, int 人员序号) { 设置生产线岗位人员(序号, 2, 人员序号); }
void ShengChanData::设置生产线工作人员3(int 序号, int 人员序号) { 设置生产线岗位人员(序号, 3, 人员序号); }
void ShengChanData::设置生产线工作人员4(int 序号, int 人员序号) { 设置生产线岗位人员(序号, 4, 人员序号); }
void ShengChanData::设置生产线工作人员5(int 序号, int 人员序号) { 设置生产线岗位人员(序号, 5, 人员序号); }

void ShengChanData::设置生产线生产物品序号(int 序号, int 物品序号) { 设置字段(查找生产线(序号), &生产线属性::生产物品, 物品序号); }

void ShengChanData::设置生产线所在地序号(int 序号, int 所在地序号) { 设置字段(查找生产线(序号), &生产线属性::所在地序号, 所在地序号); }

void ShengChanData::设置生产线状态(int 序号, bool 状态) { 设置字段(查找生产线(序号), &生产线属性::状态, 状态); }

void ShengChanData::设置生产线名称(int 序号, const std::string& 内容) { 设置字段(查找生产线(序号), &生产线属性::名称, 内容); }

// Counts posts with a non-zero id without checking that the person exists. Posts 7, 0, 9, 0, 0
// give 2, and an absent line gives 0 because each read returns 0.
int ShengChanData::获取生产线工作人员数量(int 序号) const
{
    int count = 0;
    for (int k = 1; k <= 5; ++k)
        if (获取生产线岗位人员(序号, k) != 0) ++count;
    return count;
}

int ShengChanData::获取生产线管理人员数量(int 序号) const { return 获取生产线管理人员序号(序号) != 0 ? 1 : 0; }

// Draws a line, not a type, so a type owned three times fills three of the positions drawn from.
// With no lines the result is 0, which is no valid type.
int ShengChanData::获取已拥有随机生产线类型序号() const
{
    if (生产线列表.empty()) return 0;
    const int k = Random::Instance->Range(0, static_cast<int>(生产线列表.size()) - 1);
    return 生产线列表[static_cast<size_t>(k)].类型;
}

// ---- Staff ----

std::string ShengChanData::获取人员姓名(int 序号) const { return 字段或默认(查找人员(序号), &人员属性::姓名, "无"); }

int ShengChanData::获取人员等级(int 序号) const { return 字段或默认(查找人员(序号), &人员属性::等级); }

int ShengChanData::获取人员生产线序号(int 序号) const { return 字段或默认(查找人员(序号), &人员属性::生产线序号); }

int ShengChanData::获取人员工位序号(int 序号) const { return 字段或默认(查找人员(序号), &人员属性::工位序号); }

int ShengChanData::获取人员工位类型(int 序号) const { return 字段或默认(查找人员(序号), &人员属性::工位类型); }

int ShengChanData::获取人员工资(int 序号) const { return 字段或默认(查找人员(序号), &人员属性::工资); }

int64_t ShengChanData::获取全体人员工资总金额() const
{
    // Summed in 64 bits because many int wages together can exceed the int range.
    int64_t total = 0;
    for (const 人员属性& p : 人员列表) total += p.工资;
    return total;
}

// ---- Tables ----

std::string ShengChanData::返回生产线名称(int 类型序号)
{
    // Types start at 1 and the array at 0, hence the shift: type 3 reads names[2]. Numbers outside
    // 1 to 11 give an empty name.
    static const char* const names[11] = {"农场",   "牧场",   "造车类", "纺织类", "建材类", "食品类",
                                          "饰品类", "印刷类", "家居类", "电子类", "化工类"};
    return (类型序号 >= 1 && 类型序号 <= 11) ? names[类型序号 - 1] : "";
}

std::string ShengChanData::返回人员等级名称(int 等级)
{
    switch (等级) {
    case 1: return "初级";
    case 2: return "中级";
    case 3: return "高级";
    case 4: return "资深";
    default: return "";
    }
}

// Each level is worth 0.2. Level 0, which a vacant post yields, adds nothing.
float ShengChanData::返回生产线员工生产效率(int 等级)
{
    switch (等级) {
    case 1: return 0.2f;
    case 2: return 0.4f;
    case 3: return 0.6f;
    case 4: return 0.8f;
    default: return 0.0f;
    }
}

// The cap is level + 1, from 2 to 5. It equals what five workers of the manager's own level reach:
// at level 3 that is 1 + 5 * 0.6 = 4.
float ShengChanData::返回生产线主管生产效率(int 等级)
{
    return (等级 >= 1 && 等级 <= 4) ? static_cast<float>(等级 + 1) : 0.0f;
}

// Drawn afresh on each call, so a caller that shows a wage and then hires at it has to keep the
// first result.
int ShengChanData::返回人员雇佣薪资(int 等级)
{
    switch (等级) {
    case 1: return Random::Instance->Range(2000, 3000);
    case 2: return Random::Instance->Range(4000, 5000);
    case 3: return Random::Instance->Range(6000, 7000);
    case 4: return Random::Instance->Range(8000, 10999);
    default: return 0;
    }
}

// ---- Efficiency ----

float ShengChanData::获取生产线生产效率(int 序号) const
{
    // A post leads to a person id, then a level, then a rate. Workers of levels 1 and 2 with three
    // vacant posts give 1 + 0.2 + 0.4 = 1.6. Float sums depend on order, so regrouping could
    // change the last digits.
    auto rate = [&](int post) { return 返回生产线员工生产效率(获取人员等级(获取生产线岗位人员(序号, post))); };
    // The five rates are summed in post order, then added to 1.
    const float sum = rate(1) + rate(2) + rate(3) + rate(4) + rate(5);
    return 1.0f + sum;
}

// Without a manager the level is 0 and so is the cap, which brings the actual efficiency to 0
// however many workers there are.
float ShengChanData::获取生产线生产效率上限(int 序号) const
{
    return 返回生产线主管生产效率(获取人员等级(获取生产线管理人员序号(序号)));
}

float ShengChanData::获取生产线实际生产效率(int 序号) const
{
    const 生产线属性* line = 查找生产线(序号);
    return line ? 实际生产效率(*line, 人员查找(人员索引_, 人员列表)) : 0.0f;
}

// The staff records are those the kept figures were worked out from: no hire, removal,
// reset or load since, and the list neither moved nor changed its length.
bool ShengChanData::已算效率仍有效() const
{
    // Address and length reveal a replaced or resized list. An edit in place changes neither, so
    // it shows up only through the version number.
    return 已算效率人员版本_ == 人员版本_ && 已算效率人员数据_ == 人员列表.data() &&
           已算效率人员数量_ == 人员列表.size();
}

ShengChanData::生产线效率查找::生产线效率查找(const ShengChanData& data)
    : data_(data), lines_(data.生产线索引_, data.生产线列表), staff_(data.人员索引_, data.人员列表)
{
    // Clearing drops every kept figure, since a changed staff list may alter any line. The
    // version, address and length are then noted as the new basis for comparison.
    if (!data.已算效率仍有效()) {
        data.已算效率_.clear();
        data.已算效率人员版本_ = data.人员版本_;
        data.已算效率人员数据_ = data.人员列表.data();
        data.已算效率人员数量_ = data.人员列表.size();
    }
    // Resizing keeps the existing figures and gives added lines entries marked not valid. It can
    // move the array, so kept_ is taken afterwards, and an older finder's pointer may go stale if
    // a new finder is made after lines were added.
    data.已算效率_.resize(data.生产线列表.size());
    kept_ = data.已算效率_.data();
}

// The figure of the first line with this one's id, worked out from its staff and kept.
float ShengChanData::生产线效率查找::重算(const 生产线属性& line, size_t 位置) const
{
    // With duplicate ids the first record decides, as in 获取生产线实际生产效率. A later duplicate never
    // passes the address test in Find and comes here on each call.
    const 生产线属性* first = lines_.Find(line.序号);
    if (!first) return 0.0f;
    // The people are stored beside the figure, so reassigning a post makes the next Find recompute
    // it.
    kept_[位置] = {{first->管理人员序号, first->工作人员1序号, first->工作人员2序号, first->工作人员3序号,
                    first->工作人员4序号, first->工作人员5序号},
                   data_.实际生产效率(*first, staff_), true};
    return kept_[位置].效率;
}

// As 获取生产线生产效率 and 获取生产线生产效率上限 compute them, each staff record found once.
float ShengChanData::实际生产效率(const 生产线属性& line, const 人员查找& staff) const
{
    // An id without a staff record counts as level 0, which both rate tables turn into 0.
    auto level = [&](int32_t 人员序号) {
        const 人员属性* p = staff.Find(人员序号);
        return p ? p->等级 : 0;
    };
    auto rate = [&](int32_t 人员序号) { return 返回生产线员工生产效率(level(人员序号)); };
    // The five rates are summed in post order, then added to 1.
    const float sum = rate(line.工作人员1序号) + rate(line.工作人员2序号) + rate(line.工作人员3序号) +
                      rate(line.工作人员4序号) + rate(line.工作人员5序号);
    const float e = 1.0f + sum;
    const float c = 返回生产线主管生产效率(level(line.管理人员序号));
    // The lower of the two applies. A level 1 manager caps five level 2 workers at 2 although they
    // reach 3; a level 3 manager allows 4, so two level 1 workers give their full 1.4.
    return c < e ? c : e;
}

} // namespace qm
