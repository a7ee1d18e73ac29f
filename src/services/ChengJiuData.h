#pragma once
#include "core/Record.h"
#include "core/Singleton.h"

#include <string>
#include <vector>

namespace qm {

struct 成就属性 {
    int32_t 序号 = 0;
    std::string 名称;
    std::string 介绍;
    std::string 奖励;
    bool 状态 = false;   // reached
    static const RecordFields<成就属性>& Fields();
};

// The eleven one-time achievements and whether each has been reached.
class ChengJiuData : public Singleton<ChengJiuData> {
public:
    std::vector<成就属性> 成就列表;

    // The eleven achievements of a new game, none reached.
    void 初始化数据();
    void 新增成就(int 序号, const std::string& 名称, const std::string& 介绍, const std::string& 奖励);

    bool 获取成就状态(int 序号) const;
    void 设置成就状态(int 序号, bool 状态);
    std::string 获取成就名称(int 序号) const;
    std::string 获取成就奖励(int 序号) const;
};

} // namespace qm
