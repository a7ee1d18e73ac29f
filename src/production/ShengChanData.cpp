/*
 * Holds the item catalogue and manages three lists: production lines, staff and items. A reset
 * empties all three and refills the items from the constant table, while lines and staff are
 * appended later with ids taken from PlayerData. The getters and setters find their record by id,
 * through a hash index inside a batch of lookups and by a walk from the front otherwise; both ways
 * give the first record with that id. Code here that adds or removes records then calls 列表已变动,
 * because index entries are list positions.
 */
#include "production/ShengChanData.h"

#include "company/PlayerData.h"
#include "core/Random.h"

#include <algorithm>
#include <limits>

namespace qm {

// The table is a function-local static, built on the first call and shared by later ones. It pairs
// a text key with each member, so a member added to the struct has to be added here too before
// users of the table can see it.
const RecordFields<生产线属性>& 生产线属性::Fields()
{
    using R = 生产线属性;
    static const RecordFields<R> f("生产线属性", {{"序号", &R::序号},
                                                 {"名称", &R::名称},
                                                 {"类型", &R::类型},
                                                 {"管理人员序号", &R::管理人员序号},
                                                 {"工作人员1序号", &R::工作人员1序号},
                                                 {"工作人员2序号", &R::工作人员2序号},
                                                 {"工作人员3序号", &R::工作人员3序号},
                                                 {"工作人员4序号", &R::工作人员4序号},
                                                 {"工作人员5序号", &R::工作人员5序号},
                                                 {"所在地序号", &R::所在地序号},
                                                 {"生产物品", &R::生产物品},
                                                 {"状态", &R::状态}});
    return f;
}

// Built once on first use, like the table for lines. 等级 and 工资 are stored per person, so the wage
// is the one fixed at hiring and is not worked out again from the level.
const RecordFields<人员属性>& 人员属性::Fields()
{
    using R = 人员属性;
    static const RecordFields<R> f("人员属性", {{"序号", &R::序号},
                                               {"姓名", &R::姓名},
                                               {"等级", &R::等级},
                                               {"生产线序号", &R::生产线序号},
                                               {"工位序号", &R::工位序号},
                                               {"工位类型", &R::工位类型},
                                               {"工资", &R::工资}});
    return f;
}

// Covers the catalogue values as well as the stock and sale settings, so one record carries both
// the fixed and the changing side of an item.
const RecordFields<物品属性>& 物品属性::Fields()
{
    using R = 物品属性;
    static const RecordFields<R> f("物品属性", {{"序号", &R::序号},
                                               {"名称", &R::名称},
                                               {"介绍", &R::介绍},
                                               {"批次生产数量", &R::批次生产数量},
                                               {"价格", &R::价格},
                                               {"价格下限", &R::价格下限},
                                               {"价格上限", &R::价格上限},
                                               {"物品类型", &R::物品类型},
                                               {"数量", &R::数量},
                                               {"出售数量", &R::出售数量},
                                               {"已出售数量", &R::已出售数量},
                                               {"出售出价", &R::出售出价},
                                               {"出售状态", &R::出售状态}});
    return f;
}

namespace {

// One constant row of the catalogue. Rows hold only what an item starts with; stock and sale
// settings exist only in the 物品属性 built from it.
struct 目录项 {
    int 序号;
    const char* 名称;
    // Display text listing materials as name*count, or 无 for none. Code here copies it and never
    // parses it, so changing a recipe here changes only the text.
    const char* 介绍;
    // Units per batch; 0 for the raw resources, which have no production type either.
    int 批次生产数量;
    // Also the starting price of the item, see 新增物品列表.
    int 价格下限;
    int 价格上限;
    // Production type 1 to 11, or 0 for raw resources. The 0 keeps them out of the random choice
    // for a real production type.
    int 生产线类型;
};

// The catalogue in list order: raw resources follow item 74, not in id order.
const 目录项 kCatalogue[] = {
    {1, "水稻", "无", 10, 10, 15, 1},
    {2, "小麦", "无", 10, 10, 15, 1},
    {3, "水果", "无", 10, 10, 15, 1},
    {4, "蔬菜", "无", 10, 10, 15, 1},
    {5, "橡胶树", "无", 10, 10, 15, 1},
    {6, "棉花", "无", 10, 10, 15, 1},
    {7, "草药", "无", 10, 10, 15, 1},
    {8, "蛋品", "无", 10, 10, 15, 2},
    {9, "肉品", "无", 10, 10, 15, 2},
    {10, "生乳", "无", 10, 10, 15, 2},
    {11, "皮革", "无", 10, 10, 15, 2},
    {12, "毛料", "无", 10, 10, 15, 2},
    {13, "轮胎", "橡胶*3", 1, 429, 558, 3},
    {14, "引擎", "钢*50 铝*50", 1, 15600, 20280, 3},
    {15, "自行车", "铝*5 钢*5 轮胎*2", 1, 2418, 3143, 3},
    {16, "汽车", "车身*1 轮胎*4 引擎*1 玻璃*6", 1, 63284, 82269, 3},
    {17, "摩托车", "轮胎*2 引擎*1 塑钢*3", 1, 16528, 21486, 3},
    {18, "车身", "铁*150 钢*150 橡胶*20", 1, 45422, 59048, 3},
    {19, "衣服", "毛料*1 棉花*2 染料*1", 5, 60, 78, 4},
    {20, "裤子", "毛料*1 棉花*2 染料*2", 5, 65, 85, 4},
    {21, "鞋", "皮革*1 橡胶*1 棉花*2", 5, 44, 57, 4},
    {22, "地毯", "毛料*3 塑胶*1", 5, 47, 61, 4},
    {23, "窗帘", "棉花*4 塑胶*1", 10, 30, 39, 4},
    {24, "皮带", "皮革*1 钢*1", 20, 26, 34, 4},
    {25, "被褥", "棉花*4 毛料*1", 10, 35, 46, 4},
    {26, "玻璃", "硅*1", 1, 91, 118, 5},
    {27, "水泥", "沙土*1 煤炭*1", 1, 156, 203, 5},
    {28, "钢", "铁*1 煤炭*1", 1, 195, 253, 5},
    {29, "砖", "沙土*2 煤炭*1", 1, 221, 287, 5},
    {30, "饮料", "铝*1 砂糖*1", 5, 25, 33, 6},
    {31, "牛奶", "纸*3 生乳*1", 5, 16, 21, 6},
    {32, "果酒", "铝*1 水果*1", 5, 31, 41, 6},
    {33, "啤酒", "铝*1 小麦*1", 5, 31, 41, 6},
    {34, "面包", "面粉*5 砂糖*1", 5, 10, 13, 6},
    {35, "果干", "水果*1", 5, 10, 13, 6},
    {36, "砂糖", "蔬菜*1", 5, 10, 13, 6},
    {37, "面粉", "小麦*1", 5, 10, 13, 6},
    {38, "钻石首饰", "钻石*2", 1, 1040, 1352, 7},
    {39, "金首饰", "金*2", 1, 780, 1014, 7},
    {40, "银首饰", "银*2", 1, 520, 676, 7},
    {41, "手表", "钢*1 玻璃*1", 5, 286, 372, 7},
    {42, "纸张", "木材*1", 20, 4, 5, 8},
    {43, "报刊", "纸*1 染料*2", 20, 10, 13, 8},
    {44, "杂志", "纸*1 染料*2", 20, 10, 13, 8},
    {45, "书籍", "纸*5 染料*1", 10, 20, 26, 8},
    {46, "传单", "纸*1 染料*2", 20, 10, 13, 8},
    {47, "日历", "纸*5 染料*1", 10, 20, 26, 8},
    {48, "沙发", "木材*2 棉花*3 皮革*2 铁*1", 1, 559, 727, 9},
    {49, "桌椅", "铁*3 木材*2", 5, 88, 115, 9},
    {50, "衣柜", "木材*5", 1, 325, 423, 9},
    {51, "地板", "木材*1", 5, 13, 17, 9},
    {52, "床铺", "棉花*5 木材*5 铁*1", 1, 754, 980, 9},
    {53, "冰箱", "塑钢*5 钢*2 马达*1", 1, 567, 737, 9},
    {54, "风扇", "塑胶*2 马达*1", 1, 133, 173, 9},
    {55, "空调", "钢*3 塑钢*5 马达*1", 1, 762, 991, 9},
    {56, "灯具", "铁*1 玻璃*1", 5, 39, 51, 9},
    {57, "洗衣机", "钢*3 塑钢*3 马达*1", 1, 715, 930, 9},
    {58, "马达", "钢*1 铁*1", 5, 60, 78, 9},
    {59, "手机", "塑胶*3 电子元件*5 玻璃*1 钢*1", 1, 753, 979, 10},
    {60, "电脑主机", "铁*2 塑胶*2 主板*1 处理器*1", 1, 1234, 1605, 10},
    {61, "电视", "塑钢*1 玻璃*1 电子元件*5", 1, 472, 614, 10},
    {62, "相机", "钢*1 塑胶*1 电子元件*1 玻璃*1", 1, 394, 512, 10},
    {63, "游戏机", "玻璃*1 塑胶*1 主板*1 处理器*1", 1, 1080, 1404, 10},
    {64, "处理器", "金*1 硅*1 化学物*1", 1, 559, 727, 10},
    {65, "主板", "塑胶*1 电子元件*5", 1, 394, 512, 10},
    {66, "键盘", "塑胶*1 电子元件*2", 1, 180, 234, 10},
    {67, "鼠标", "塑胶*1 电子元件*2", 1, 180, 234, 10},
    {68, "耳机", "塑胶*2 电子元件*1", 1, 144, 187, 10},
    {69, "电子元件", "银*1 硅*1 化学物*1", 5, 72, 94, 10},
    {70, "化妆品", "化学物*2 玻璃*1", 10, 25, 33, 11},
    {71, "染料", "煤*1 化学物*1", 5, 34, 44, 11},
    {72, "塑胶", "石油*1 化学物*1", 5, 37, 48, 11},
    {73, "塑钢", "化学物*1 塑胶*1", 5, 24, 31, 11},
    {74, "橡胶", "化学物*1 橡胶树*1", 5, 130, 169, 11},
    {81, "煤炭", "无", 0, 70, 140, 0},
    {82, "石油", "无", 0, 80, 160, 0},
    {84, "木材", "无", 0, 50, 100, 0},
    {85, "沙土", "无", 0, 50, 100, 0},
    {75, "钻石", "无", 0, 400, 800, 0},
    {83, "化学物", "无", 0, 60, 120, 0},
    {76, "金", "无", 0, 300, 600, 0},
    {77, "银", "无", 0, 200, 400, 0},
    {79, "铝", "无", 0, 90, 180, 0},
    {78, "铁", "无", 0, 80, 160, 0},
    {80, "硅", "无", 0, 70, 140, 0},
};

// Stock changes saturate at the int range instead of overflowing.
int32_t 饱和相加(int32_t a, int64_t b)
{
    // Widened before adding, so the sum of two int-sized values cannot overflow. For example
    // 2147483647 + 1 is 2147483648 here and is then clamped back to 2147483647.
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Walks from the front, so with duplicate ids the earliest record wins. The pointer goes into the
// vector and is valid only until the list reallocates or records in front of it are erased.
template <class R>
const R* 首条记录(const std::vector<R>& list, int 序号)
{
    for (const R& r : list)
        if (r.序号 == 序号) return &r;
    return nullptr;
}

// The index must have been built from this same list in its present order: the stored position is
// used without checking that the record there still has the id.
template <class R>
const R* 索引查找(const std::vector<R>& list, const std::unordered_map<int, size_t>& index, int 序号)
{
    auto it = index.find(序号);
    return it == index.end() ? nullptr : &list[it->second];
}

// Maps each id to its position. emplace leaves an existing key alone, so for ids 5, 8, 5 the entry
// for 5 stays at position 0, matching what 首条记录 finds.
template <class R>
std::unordered_map<int, size_t> 建立索引(const std::vector<R>& list)
{
    std::unordered_map<int, size_t> index;
    index.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) index.emplace(list[i].序号, i);   // keeps the first
    return index;
}

// Removes at most one record, and nothing when the id is absent. Records behind it move down one
// place, which makes their indexed positions and any pointers to them stale.
template <class R>
void 删除首条(std::vector<R>& list, int 序号)
{
    auto it = std::find_if(list.begin(), list.end(), [&](const R& r) { return r.序号 == 序号; });
    if (it != list.end()) list.erase(it);
}

} // namespace

// ---- Lookups ----

const ShengChanData::索引* ShengChanData::当前索引() const
{
    // Outside a batch there is no index and callers fall back to the walk, so a few single lookups
    // do not pay for building three maps.
    if (批量查找层数_ == 0) return nullptr;
    // Built on the first lookup of a batch and reused after that. All three maps are made
    // together, even if only one list is searched.
    if (!索引_) 索引_ = 索引{建立索引(生产线列表), 建立索引(人员列表), 建立索引(物品列表)};
    return &*索引_;
}

// The index and the walk must agree on which record an id means, otherwise results would depend on
// whether a batch is open. Null means no such line.
const 生产线属性* ShengChanData::查找生产线(int 序号) const
{
    const 索引* index = 当前索引();
    return index ? 索引查找(生产线列表, index->生产线, 序号) : 首条记录(生产线列表, 序号);
}

const 人员属性* ShengChanData::查找人员(int 序号) const
{
    const 索引* index = 当前索引();
    return index ? 索引查找(人员列表, index->人员, 序号) : 首条记录(人员列表, 序号);
}

const 物品属性* ShengChanData::查找物品(int 序号) const
{
    const 索引* index = 当前索引();
    return index ? 索引查找(物品列表, index->物品, 序号) : 首条记录(物品列表, 序号);
}

// ---- Items and stock ----

void ShengChanData::初始化数据()
{
    // The lists are emptied first because 初始化物品列表 only appends.
    生产线列表.clear();
    人员列表.clear();
    物品列表.clear();
    列表已变动();
    初始化物品列表();
}

// Appends the whole catalogue without clearing. On a list already filled it would add second
// records with the same ids, which lookups by id would not reach.
void ShengChanData::初始化物品列表()
{
    for (const 目录项& e : kCatalogue)
        新增物品列表(e.序号, e.名称, e.介绍, e.批次生产数量, e.价格下限, e.价格上限, e.生产线类型);
}

void ShengChanData::新增物品列表(int 序号, const std::string& 名称, const std::string& 介绍, int 批次生产数量,
                                 int 价格下限, int 价格上限, int 生产线类型)
{
    物品属性 item;
    item.序号 = 序号;
    item.名称 = 名称;
    item.介绍 = 介绍;
    item.批次生产数量 = 批次生产数量;
    // An item starts at the bottom of its price range: item 13 starts at 429 in a range of 429 to
    // 558. Stock, sale amounts and sale state keep their zero and false defaults.
    item.价格 = 价格下限;
    item.价格下限 = 价格下限;
    item.价格上限 = 价格上限;
    item.物品类型 = 生产线类型;
    物品列表.push_back(std::move(item));
    列表已变动();
}

// An unknown id is ignored without any signal, so a caller that must know has to check for itself.
void ShengChanData::增加物品(int 序号, int 数量)
{
    if (物品属性* item = 查找物品(序号)) item->数量 = 饱和相加(item->数量, 数量);
}

void ShengChanData::扣除物品(int 序号, int 数量)
{
    // The amount is widened before the sign is flipped, since negating the lowest int would
    // overflow. The lower limit is that of int, not zero: taking 5 from a stock of 3 leaves -2, so
    // callers check the stock beforehand if that matters.
    if (物品属性* item = 查找物品(序号)) item->数量 = 饱和相加(item->数量, -static_cast<int64_t>(数量));
}

// Returns 0 for an unknown id as well as for empty stock; the two cannot be told apart from the
// result. The other numeric getters work the same way.
int ShengChanData::获取物品数量(int 序号) const
{
    const 物品属性* item = 查找物品(序号);
    return item ? item->数量 : 0;
}

// Falls back to 无, so the text can be shown as it is.
std::string ShengChanData::获取物品名称(int 序号) const
{
    const 物品属性* item = 查找物品(序号);
    return item ? item->名称 : "无";
}

int ShengChanData::获取物品批次生产数量(int 序号) const
{
    const 物品属性* item = 查找物品(序号);
    return item ? item->批次生产数量 : 0;
}

int ShengChanData::获取物品价格(int 序号) const
{
    const 物品属性* item = 查找物品(序号);
    return item ? item->价格 : 0;
}

int ShengChanData::获取出售数量(int 序号) const
{
    const 物品属性* item = 查找物品(序号);
    return item ? item->出售数量 : 0;
}

int ShengChanData::获取出售已出售数量(int 序号) const
{
    const 物品属性* item = 查找物品(序号);
    return item ? item->已出售数量 : 0;
}

int ShengChanData::获取出售出价(int 序号) const
{
    const 物品属性* item = 查找物品(序号);
    return item ? item->出售出价 : 0;
}

// An unknown item counts as not on sale.
bool ShengChanData::获取出售状态(int 序号) const
{
    const 物品属性* item = 查找物品(序号);
    return item && item->出售状态;
}

// The value is stored as given, with no comparison against stock and no lower limit; the stock
// itself is not changed. The other sale setters are equally plain.
void ShengChanData::设置出售数量(int 序号, int 数值)
{
    if (物品属性* item = 查找物品(序号)) item->出售数量 = 数值;
}

void ShengChanData::设置出售已出售数量(int 序号, int 数值)
{
    if (物品属性* item = 查找物品(序号)) item->已出售数量 = 数值;
}

void ShengChanData::设置出售出价(int 序号, int 数值)
{
    if (物品属性* item = 查找物品(序号)) item->出售出价 = 数值;
}

void ShengChanData::设置出售状态(int 序号, bool 状态)
{
    if (物品属性* item = 查找物品(序号)) item->出售状态 = 状态;
}

// Collects the ids of the matching items and picks one by position. Type 1 in the fresh catalogue
// gives ids 1 to 7, so the draw is over positions 0 to 6.
int ShengChanData::获取随机生产物品序号(int 生产线类型) const
{
    std::vector<int> ids;
    for (const 物品属性& item : 物品列表)
        if (item.物品类型 == 生产线类型) ids.push_back(item.序号);
    // Without this exit an unmatched type would ask for a range of 0 to -1 and index an empty
    // vector. Id 0 belongs to no catalogue item.
    if (ids.empty()) return 0;
    return ids[static_cast<size_t>(Random::Instance->Range(0, static_cast<int>(ids.size()) - 1))];
}

// ---- Adding and removing lines and staff ----

void ShengChanData::新增生产线(int 所在地序号, int 类型序号) { 新增生产线(返回生产线名称(类型序号), 所在地序号, 类型序号); }

// The new line has all six posts at 0, meaning vacant, produces nothing and is stopped. Those
// values come from the struct defaults and are set later through the setters.
void ShengChanData::新增生产线(const std::string& 名称, int 所在地序号, int 类型序号)
{
    生产线属性 line;
    line.序号 = PlayerData::Instance->获取生产线序号基数();
    line.名称 = 名称;
    line.类型 = 类型序号;
    line.所在地序号 = 所在地序号;
    生产线列表.push_back(std::move(line));
    列表已变动();
}

// Removes the line record only; people whose 生产线序号 names it stay in the staff list unchanged.
void ShengChanData::删除生产线(int 序号)
{
    删除首条(生产线列表, 序号);
    列表已变动();
}

// Records where the person works but does not write the new id into the line's post. The two sides
// are separate fields, and the efficiency calculation reads the line's side.
void ShengChanData::新增人员(const std::string& 姓名, int 等级, int 生产线序号, int 工位序号, int 工位类型, int 工资)
{
    人员属性 person;
    person.序号 = PlayerData::Instance->获取人员序号基数();
    person.姓名 = 姓名;
    person.等级 = 等级;
    person.生产线序号 = 生产线序号;
    person.工位序号 = 工位序号;
    person.工位类型 = 工位类型;
    person.工资 = 工资;
    人员列表.push_back(std::move(person));
    列表已变动();
}

// Line posts naming this person are left as they are. Such a post then finds no staff record,
// reads as level 0 and adds nothing to efficiency.
void ShengChanData::删除人员(int 序号)
{
    删除首条(人员列表, 序号);
    列表已变动();
}

} // namespace qm
