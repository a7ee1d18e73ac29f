#pragma once
// The retained screen model: panels with their widgets, kept in memory and drawn by the
// front end. Managers own their widgets through member pointers and rewrite them.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qm {
class Registry;
}

namespace qm::ui {

class Screen;
class Panel;

enum class WidgetKind { Panel, Text, InputField, Dropdown, Slider, Scrollbar, Button, Image, List };

// The picture a button shows beside its caption, declared where the button is made; the front
// end draws each in its own way.
enum class Icon { None, Forward, Pause, Play, Briefcase, Bars, Building, Map, Industry, Archive, Cart, FileText,
                  LineChart, Lock, Cube, Floppy, Drive, OpenFolder, Plus, Info, Users, SignOut, History, Gift,
                  Tag, Cog, Trophy, Bank, BarChart, PieChart, Diamond, Gavel };

class Widget {
public:
    Widget(WidgetKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}
    virtual ~Widget() = default;
    WidgetKind Kind() const { return kind_; }
    const std::string& Name() const { return name_; }   // registered "Manager.member", or empty
    Panel* Parent() const { return parent_; }
    bool visible = true;

private:
    friend class Panel;
    WidgetKind kind_;
    std::string name_;
    Panel* parent_ = nullptr;
};

class Text : public Widget {
public:
    explicit Text(std::string name, std::string text = "") : Widget(WidgetKind::Text, std::move(name)), text(std::move(text)) {}
    std::string text;   // raw rich text with <color=…> tags and \r\n
    bool heading = false;
};

using Listener = std::function<void()>;

class InputField : public Widget {
public:
    explicit InputField(std::string name, std::string placeholder = "")
        : Widget(WidgetKind::InputField, std::move(name)), placeholder(std::move(placeholder)) {}
    std::string text;
    std::string placeholder;
    std::vector<Listener> onChange;
    void Edit(const std::string& value);   // a player's edit: text, then the listeners
};

class Dropdown : public Widget {
public:
    Dropdown(std::string name, std::vector<std::string> options)
        : Widget(WidgetKind::Dropdown, std::move(name)), options(std::move(options)) {}
    int value = 0;
    std::vector<std::string> options;
    std::vector<Listener> onChange;
    void Choose(int v);
};

class Slider : public Widget {
public:
    Slider(std::string name, float min, float max) : Widget(WidgetKind::Slider, std::move(name)), min(min), max(max) {}
    float value = 0, min = 0, max = 1;
    std::vector<Listener> onChange;
    void Move(float v);
};

// Vertical scroll position of a scrolling label: 0 = top, 1 = bottom. `revision` grows
// whenever the game moves it, so the front end knows to follow.
class Scrollbar : public Widget {
public:
    Scrollbar(std::string name, Widget* target) : Widget(WidgetKind::Scrollbar, std::move(name)), target(target) {}
    Widget* target;
    float value = 0;
    uint64_t revision = 0;
    void ScrollTo(float v)
    {
        value = v;
        ++revision;
    }
};

class Button : public Widget {
public:
    Button(std::string name, std::string caption, std::string handler, Registry* registry, int arg = 0, bool hasArg = false)
        : Widget(WidgetKind::Button, std::move(name)), caption(std::move(caption)), handler(std::move(handler)),
          arg(arg), hasArg(hasArg), registry_(registry) {}
    std::string caption;
    std::string handler;   // registered handler this button calls ("Manager.handler")
    Icon icon = Icon::None;
    int arg;
    bool hasArg;
    std::vector<Listener> onClick;   // extra listeners, run after the handler
    void Click();

private:
    Registry* registry_;
};

class Image : public Widget {
public:
    Image(std::string name, int width, int height) : Widget(WidgetKind::Image, std::move(name)), width(width), height(height)
    {
        pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
    }
    int width, height;
    std::vector<uint32_t> pixels;   // RGBA, row-major (0xRRGGBBAA)
    std::string picture;            // a named picture instead of pixels (e.g. a pause icon)
    uint64_t revision = 0;
    void SetPixel(int x, int y, uint32_t rgba)
    {
        if (x >= 0 && y >= 0 && x < width && y < height) pixels[static_cast<size_t>(y) * width + x] = rgba;
    }
};

// Rows made from a row template: a record id (the row's NoItem id) and cell texts.
// Clicking a row selects its id, then runs the row action.
class ListContainer : public Widget {
public:
    struct Row {
        int id;
        std::vector<std::string> cells;
    };
    ListContainer(std::string name, std::vector<std::string> columns, Screen* screen)
        : Widget(WidgetKind::List, std::move(name)), columns(std::move(columns)), screen_(screen) {}
    std::vector<std::string> columns;
    std::vector<Row> rows;
    Listener rowAction;
    uint64_t revision = 0;

    void Clear()
    {
        rows.clear();
        ++revision;
    }
    void AddRow(int id, std::vector<std::string> cells)
    {
        rows.push_back({id, std::move(cells)});
        ++revision;
    }
    const Row* FindRow(int id) const;
    bool ClickRow(int id);   // false if no row has the id

private:
    Screen* screen_;
};

class Panel : public Widget {
public:
    Panel(std::string name, std::string title, Screen* screen);
    std::string title;
    bool fullScreen = false;   // a whole screen (start screen, main game screen) rather than a card
    bool closable = false;     // shows a close control bound to `closeHandler`
    bool header = false;       // a whole screen's header strip: drawn above every card, always usable
    bool stopsClock = false;   // the game clock stands still while it is shown
    std::string closeHandler;

    template <class W, class... Args>
    W* Add(Args&&... args)
    {
        auto w = std::make_unique<W>(std::forward<Args>(args)...);
        W* raw = w.get();
        raw->parent_ = this;
        children_.push_back(std::move(w));
        return raw;
    }
    const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }

    // Top-level panels: shown state and draw order. Nested panels use `visible` only.
    void Show();
    void Hide();
    bool Shown() const { return visible; }
    uint64_t ShownOrder() const { return shownOrder_; }

private:
    std::vector<std::unique_ptr<Widget>> children_;
    Screen* screen_;
    uint64_t shownOrder_ = 0;
};

} // namespace qm::ui
