/*
 * Drives the game from text commands, one per line, and writes the requested state to a stream.
 * The constructor sets up the platform services and then the Game that works on them. RunScript
 * feeds a script's lines to Execute, which acts on the clock, dialogs and saves or passes the
 * command to a helper; widgets and handlers are found by name in the game's registry. Included
 * scripts come back into RunScript through Include. A bad command or argument throws DriverError,
 * which gathers line numbers and script names on its way out and ends the run of the script.
 */
#include "platform/headless/Driver.h"

#include "clock/GameUIManager.h"
#include "clock/TimeData.h"
#include "clock/TimeManager.h"
#include "BuildConfig.h"
#include "game/Game.h"
#include "core/Utf8.h"
#include "platform/local/PosixFiles.h"
#include "save/SaveJson.h"
#include "save/SaveMembers.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace qm::headless {

namespace {

std::string Trim(const std::string& s)
{
    size_t b = s.find_first_not_of(" \t\r");
    // Text of blanks only must stop here: npos as a start position would make substr throw.
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// from_chars skips no blanks and takes no plus sign, so callers trim first. Comparing p with the
// end refuses trailing text such as "12x", and a number too large for int comes back as an error
// in ec.
int ParseInt(const std::string& text, const std::string& what)
{
    int v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty())
        throw DriverError(what + " must be an integer, got '" + text + "'");
    return v;
}

// from_chars also reads "nan" and "inf". Callers therefore test for being inside a range, a test
// that NaN fails, rather than for being outside one.
double ParseNumber(const std::string& text, const std::string& what)
{
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty())
        throw DriverError(what + " must be a number, got '" + text + "'");
    return v;
}

// Splits "cmd rest" at the first space.
std::pair<std::string, std::string> SplitFirst(const std::string& s)
{
    // Just the first space separates: "set name a b" gives "set" and "name a b". Further blanks
    // stay at the front of the rest, and a tab does not split.
    size_t sp = s.find(' ');
    if (sp == std::string::npos) return {s, ""};
    return {s.substr(0, sp), s.substr(sp + 1)};
}

void Require(bool ok, const std::string& message)
{
    if (!ok) throw DriverError(message);
}

} // namespace

// Returns nothing instead of throwing, so that callers word their own message. A minus sign is
// refused, as from_chars takes none for an unsigned type.
std::optional<uint64_t> ParseSeed(const std::string& text)
{
    uint64_t v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || p != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

// Keeps one item on one output line. The backslash is escaped too, so a real line break (\n) and a
// typed backslash followed by n (\\n) stay distinct. Bytes of multi-byte UTF-8 characters never
// equal these four and pass through unchanged.
std::string EscapeLine(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '\\': out += "\\\\"; break;
        default: out += c;
        }
    }
    return out;
}

Driver::Driver(const std::string& dataDir, uint64_t seed, bool loginRequired)
{
    // Made absolute, so a later change of working directory does not move the data. The files come
    // first because the login service is built on them.
    files_ = std::make_unique<PosixFiles>(std::filesystem::absolute(dataDir).lexically_normal().string());
    login_ = std::make_unique<StandInLogin>(files_.get());
    PlatformServices services;
    // The services are passed as raw pointers to objects the Driver owns, so these must stay alive
    // as long as the Game uses them.
    services.audio = &audio_;
    services.files = files_.get();
    services.app = &app_;
    services.ads = &ads_;
    services.login = login_.get();
    // The argument can switch the login requirement on, but cannot switch off one set in the
    // build.
    services.loginRequired = build::kLoginRequired || loginRequired;
    game_ = std::make_unique<Game>(services, seed);
    game_->registry().strict = true;   // a binding that resolves to nothing ends the run
}

Driver::~Driver() = default;

void Driver::Execute(const std::string& rawLine, std::ostream& out)
{
    std::string line = rawLine;
    // A carriage return from a Windows line ending would otherwise become part of the value of
    // `set` or the text of `echo`, which are not trimmed.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') return;

    // `set` and `echo` keep the rest of the line as it stands (it may be empty or spaced).
    auto [cmd, rest] = SplitFirst(line.substr(line.find_first_not_of(" \t")));
    if (cmd == "set") {
        // With nothing after the name the value is empty, which is how a script clears an input
        // field.
        auto [name, value] = SplitFirst(rest);
        Set(name, value);
        return;
    }
    if (cmd == "echo") {
        out << EscapeLine(rest) << "\n";
        return;
    }
    rest = Trim(rest);
    auto& canvas = game_->screen().Canvas();

    if (cmd == "seed") {
        auto seed = ParseSeed(rest);
        Require(seed.has_value(), "seed must be an unsigned 64-bit integer, got '" + rest + "'");
        game_->random().Seed(*seed);
    } else if (cmd == "frame") {
        // `frame S N`: N frames of S seconds each (a journal's run of equal frames).
        auto [seconds, count] = SplitFirst(rest);
        double s = ParseNumber(seconds, "frame seconds");
        // Also stops NaN, for which both comparisons are false.
        Require(s >= 0 && s <= 3600, "frame seconds must be between 0 and 3600");
        // `frame 0.5 3` runs three frames of half a second; without a count it runs one.
        const int n = count.empty() ? 1 : ParseInt(Trim(count), "frame count");
        Require(n >= 1, "frame count must be positive");
        for (int i = 0; i < n; ++i) game_->Frame(static_cast<float>(s));
    } else if (cmd == "clock") {
        Clock(rest);
    } else if (cmd == "hours") {
        Hours(ParseInt(rest, "hours"), out);
    } else if (cmd == "call") {
        auto [name, arg] = SplitFirst(rest);
        Call(name, Trim(arg));
    } else if (cmd == "row") {
        auto [name, id] = SplitFirst(rest);
        Row(name, Trim(id));
    } else if (cmd == "confirm" || cmd == "cancel") {
        Require(!canvas.Dialogs().empty(), "no confirmation dialog is open");
        // Answers the last dialog in the list. The id is copied first, since answering may change
        // the list.
        uint64_t id = canvas.Dialogs().back().id;
        if (cmd == "confirm")
            canvas.Confirm(id);
        else
            canvas.Cancel(id);
    } else if (cmd == "close-notice") {
        Require(!canvas.Notices().empty(), "no system notice is open");
        canvas.CloseNotice(canvas.Notices().back().id);
    } else if (cmd == "text") {
        Text(rest, out);
    } else if (cmd == "shown") {
        Shown(rest, out);
    } else if (cmd == "rows") {
        Rows(rest, out);
    } else if (cmd == "image") {
        PrintImage(rest, out);
    } else if (cmd == "popups") {
        for (const auto& p : canvas.TakeNewPopups()) out << EscapeLine(p) << "\n";
    } else if (cmd == "notices") {
        for (const auto& n : canvas.Notices()) out << EscapeLine(n.title) << "\t" << EscapeLine(n.body) << "\n";
    } else if (cmd == "dialogs") {
        for (const auto& d : canvas.Dialogs()) out << EscapeLine(d.question) << "\n";
    } else if (cmd == "log") {
        out << EscapeLine(GameUIManager::Instance->游戏界面_日志内容显示->text) << "\n";
    } else if (cmd == "sounds") {
        std::string joined;
        // Effects 3 and 7 print as "3 7"; with none, an empty line is still written.
        for (int e : audio_.TakeEffects()) joined += (joined.empty() ? "" : " ") + std::to_string(e);
        out << joined << "\n";
    } else if (cmd == "ads") {
        for (const auto& e : ads_.TakeEvents()) out << e << "\n";
    } else if (cmd == "ad") {
        AnswerAd(rest);
    } else if (cmd == "login") {
        AnswerLogin(rest);
    } else if (cmd == "compliance") {
        AnswerCompliance(rest);
    } else if (cmd == "save" || cmd == "load") {
        int slot = ParseInt(rest, "slot");
        // The number is parsed here just to check its range; Call receives the text and parses it
        // again for the handler.
        Require(slot >= 1 && slot <= 4, "slot must be 1 to 4");
        Call(cmd == "save" ? "CunDangManager.保存手动存档" : "CunDangManager.读取存档", rest);
    } else if (cmd == "dump") {
        Dump(rest, out);
    } else if (cmd == "sizes") {
        // Goes through the same JSON as `dump`, so the names printed are those that `dump`
        // accepts. Members that are not arrays are left out.
        const OrderedJson state = OrderedJson::parse(SaveRecordToJson(绑定存档成员()));
        for (const auto& [name, value] : state.items())
            if (value.is_array()) out << name << " " << value.size() << "\n";
    } else if (cmd == "layout") {
        Layout(out);
    } else if (cmd == "bindings") {
        Bindings(out);
    } else {
        throw DriverError("unknown command '" + cmd + "'");
    }
}

// The whole state as JSON on one line, or only the members named (one line each).
void Driver::Dump(const std::string& members, std::ostream& out)
{
    const std::string whole = SaveRecordToJson(绑定存档成员());
    if (Trim(members).empty()) {
        out << whole << "\n";
        return;
    }
    const OrderedJson state = OrderedJson::parse(whole);
    std::istringstream names(members);
    for (std::string name; names >> name;) {
        // Checked name by name, so members named before an unknown one have already been printed
        // when this throws.
        Require(state.contains(name), "no saved member named '" + name + "'");
        // The indent of -1 keeps the JSON on one line, and the replace handler substitutes invalid
        // UTF-8 where dump would otherwise throw.
        out << OrderedJson{{name, state[name]}}.dump(-1, ' ', false, OrderedJson::error_handler_t::replace) << "\n";
    }
}

// The folder is the one against which this script's includes are resolved; Include passes on the
// folder of the script it opens.
void Driver::RunScript(std::istream& in, const std::string& folder, std::ostream& out)
{
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == '#') continue;
        // The trimmed text serves to recognise the command and to echo it. Execute gets the
        // untrimmed line, because spaces at the end count for `set` and `echo`.
        auto [cmd, rest] = SplitFirst(trimmed);
        // Commands of an included script are marked one '>' deeper.
        if (echoCommands && cmd != "echo") out << std::string(includeDepth_ + 1, '>') << " " << EscapeLine(trimmed) << "\n";
        try {
            // Handled here because it needs the folder and the script's context; Execute itself
            // would reject `include` as unknown.
            if (cmd == "include")
                Include(Trim(rest), folder, out);
            else
                Execute(line, out);
        } catch (const std::exception& e) {
            throw DriverError("line " + std::to_string(lineNo) + ": " + e.what());
        }
        // Flushed after each command, so a reader at the other end sees its output before the next
        // one runs.
        out.flush();
        // After an include the calling script makes the same test, so a quit ends the whole chain
        // of scripts.
        if (QuitRequested()) return;
    }
}

void Driver::Include(const std::string& name, const std::string& folder, std::ostream& out)
{
    Require(!name.empty(), "include takes a script name");
    // Allows eight includes inside one another, which also ends a script that includes itself.
    Require(includeDepth_ < 8, "include nests too deep");
    const std::filesystem::path path = std::filesystem::path(folder) / name;
    std::ifstream in(path);
    Require(in.good(), "cannot open " + name);
    ++includeDepth_;
    try {
        RunScript(in, path.parent_path().string(), out);
    } catch (const std::exception& e) {
        // The depth has to be restored on failure as well, since the driver can outlive the script
        // and the depth sets both the limit and the echo marks.
        --includeDepth_;
        throw DriverError(name + ": " + e.what());
    }
    --includeDepth_;
}

// A clock that stands still before the first hour is an error; one that a screen opened by the
// rules stops on the way (the bankruptcy screen, an autosave's save screen) ends the run early.
void Driver::Hours(int count, std::ostream& out)
{
    Require(count >= 0, "hours must not be negative");
    for (int i = 0; i < count; ++i) {
        // A copy, because the frame changes the record itself; a reference would compare the new
        // hour with itself.
        const 日期属性 before = TimeData::Instance->日期数据.at(0);
        // One frame is meant to be one game hour: a second at normal speed, half a second at
        // double speed. Read on each pass, as the speed may change during a frame.
        const float step = TimeManager::Instance->是否两倍速状态 ? 0.5f : 1.0f;
        game_->Frame(step);
        const 日期属性& after = TimeData::Instance->日期数据.at(0);
        // A change in either hour or day counts as progress.
        if (before.时 != after.时 || before.日 != after.日) continue;
        Require(i > 0, "the clock cannot advance (no game, paused, or a time-stopping screen is open)");
        out << "hours: the clock stopped after " << i << " of " << count << "\n";
        return;
    }
}

// `clock SECONDS DOUBLE PAUSED`: the clock between two hours, as a journal starts it.
void Driver::Clock(const std::string& state)
{
    std::istringstream in(state);
    std::string timer, doubled, paused, extra;
    in >> timer >> doubled >> paused;
    // Reading a fourth word must fail, so surplus text is refused. A missing word stays empty and
    // fails the 0 or 1 tests.
    Require(!(in >> extra) && (doubled == "0" || doubled == "1") && (paused == "0" || paused == "1"),
            "clock takes SECONDS 0|1 0|1");
    const double seconds = ParseNumber(timer, "clock seconds");
    // Nothing is assigned until all three values have passed, so a bad command leaves the clock as
    // it was. `clock 0.25 1 0` sets the timer to 0.25 at double speed, not paused.
    Require(seconds >= 0 && seconds < 1, "clock seconds must be at least 0 and below 1");
    TimeManager& clock = *TimeManager::Instance;
    clock.计时器 = static_cast<float>(seconds);
    clock.是否两倍速状态 = doubled == "1";
    clock.是否暂停状态 = paused == "1";
}

// The widget's kind decides how the value is read: an input field takes the text as it stands,
// blanks included, while drop-down and slider values are trimmed and parsed.
void Driver::Set(const std::string& name, const std::string& value)
{
    ui::Widget* w = game_->registry().FindWidget(name);
    Require(w != nullptr, "no widget named '" + name + "'");
    if (auto* input = dynamic_cast<ui::InputField*>(w)) {
        Require(IsValidUtf8(value), "the text for '" + name + "' is not UTF-8");
        input->Edit(value);
    } else if (auto* choice = dynamic_cast<ui::Dropdown*>(w)) {
        int v = ParseInt(Trim(value), "drop-down value");
        // The value is an index: four options accept 0 to 3.
        Require(v >= 0 && v < static_cast<int>(choice->options.size()), "drop-down value out of range");
        choice->Choose(v);
    } else if (auto* slider = dynamic_cast<ui::Slider*>(w)) {
        double v = ParseNumber(Trim(value), "slider value");
        Require(v >= slider->min && v <= slider->max, "slider value out of range");
        slider->Move(static_cast<float>(v));
    } else {
        throw DriverError("'" + name + "' is not an input field, drop-down or slider");
    }
}

void Driver::Call(const std::string& name, const std::string& arg)
{
    const Registry::Handler* h = game_->registry().FindHandler(name);
    Require(h != nullptr, "no handler named '" + name + "'");
    // The argument must match the handler both ways, so a forgotten or surplus one is reported
    // instead of being ignored.
    if (h->takesArg) {
        Require(!arg.empty(), "handler '" + name + "' takes an integer argument");
        game_->registry().Call(name, ParseInt(arg, "argument"));
    } else {
        Require(arg.empty(), "handler '" + name + "' takes no argument");
        game_->registry().Call(name);
    }
}

void Driver::Row(const std::string& name, const std::string& id)
{
    auto* list = game_->registry().Find<ui::ListContainer>(name);
    Require(list != nullptr, "no list named '" + name + "'");
    int rowId = ParseInt(id, "row id");
    // ClickRow reports whether the row was there; a missing one is an error, so a script cannot go
    // on as if it had clicked.
    Require(list->ClickRow(rowId), "list '" + name + "' has no row with id " + id);
}

void Driver::Text(const std::string& name, std::ostream& out)
{
    // For a drop-down the chosen index is written, not the option's text, which matches what `set`
    // takes. A button gives its caption.
    ui::Widget* w = game_->registry().FindWidget(name);
    Require(w != nullptr, "no widget named '" + name + "'");
    if (auto* t = dynamic_cast<ui::Text*>(w))
        out << EscapeLine(t->text) << "\n";
    else if (auto* i = dynamic_cast<ui::InputField*>(w))
        out << EscapeLine(i->text) << "\n";
    else if (auto* b = dynamic_cast<ui::Button*>(w))
        out << EscapeLine(b->caption) << "\n";
    else if (auto* d = dynamic_cast<ui::Dropdown*>(w))
        out << d->value << "\n";
    else if (auto* s = dynamic_cast<ui::Slider*>(w))
        out << s->value << "\n";
    else
        throw DriverError("'" + name + "' has no text");
}

// A widget is shown when it and every panel around it are visible.
void Driver::Shown(const std::string& name, std::ostream& out)
{
    const ui::Widget* w = game_->registry().FindWidget(name);
    Require(w != nullptr, "no widget named '" + name + "'");
    bool shown = true;
    // Climbs towards the root and stops at the first hidden widget; running out of parents leaves
    // shown as true.
    for (; w && shown; w = w->Parent()) shown = w->visible;
    out << (shown ? 1 : 0) << "\n";
}

void Driver::Bindings(std::ostream& out)
{
    std::vector<const ui::Panel*> panels;
    for (const auto& p : game_->screen().Panels()) panels.push_back(p.get());
    for (const auto& line : FindUnresolvedBindings(game_->registry(), panels)) out << line << "\n";
    // Written even when no binding is unresolved, so a reader can tell the two lists apart.
    out << "planned:\n";
    for (const auto& name : game_->registry().Planned()) out << name << "\n";
}

void Driver::Rows(const std::string& name, std::ostream& out)
{
    auto* list = game_->registry().Find<ui::ListContainer>(name);
    Require(list != nullptr, "no list named '" + name + "'");
    for (const auto& r : list->rows) {
        out << r.id;
        // Cells are separated by tabs. EscapeLine rewrites a tab inside a cell, so the columns
        // stay countable.
        for (const auto& c : r.cells) out << "\t" << EscapeLine(c);
        out << "\n";
    }
}

// The top row first: '#' opaque black, '.' opaque white, '+' any other colour.
void Driver::PrintImage(const std::string& name, std::ostream& out)
{
    auto* image = game_->registry().Find<ui::Image>(name);
    Require(image != nullptr, "no image named '" + name + "'");
    out << image->width << " " << image->height << "\n";
    std::string line;
    for (int y = 0; y < image->height; ++y) {
        line.clear();
        for (int x = 0; x < image->width; ++x) {
            // Pixels are stored row by row: in an image 10 wide, x 2 and y 1 is index 12. The cast
            // makes the product a size_t, not an int.
            const uint32_t rgba = image->pixels[static_cast<size_t>(y) * image->width + x];
            line += rgba == 0x000000FFu ? '#' : rgba == 0xFFFFFFFFu ? '.' : '+';
        }
        out << line << "\n";
    }
}

void Driver::Layout(std::ostream& out)
{
    // A std::function, because the lambda has to call itself by name. Buttons in nested panels are
    // listed under the outermost panel, whose name is passed down unchanged; buttons without a
    // handler are left out.
    std::function<void(const ui::Panel&, const std::string&)> walk = [&](const ui::Panel& p, const std::string& top) {
        for (const auto& child : p.Children()) {
            if (auto* b = dynamic_cast<const ui::Button*>(child.get()); b && !b->handler.empty())
                out << top << "\t" << EscapeLine(b->caption) << "\t" << b->handler << "\n";
            else if (auto* sub = dynamic_cast<const ui::Panel*>(child.get()))
                walk(*sub, top);
        }
    };
    for (const auto& p : game_->screen().Panels()) {
        // A panel without a name goes by its title.
        const std::string top = p->Name().empty() ? p->title : p->Name();
        if (p->closable) out << top << "\t关闭\t" << p->closeHandler << "\n";
        walk(*p, top);
    }
}

void Driver::AnswerAd(const std::string& how)
{
    if (how.starts_with("ready")) {
        // Cuts off the five letters of "ready": "ready 1" leaves "1". This sets whether an
        // advertisement is available and needs none pending.
        const std::string flag = Trim(how.substr(5));
        Require(flag == "0" || flag == "1", "ad ready takes 0 or 1");
        ads_.rewardedReady = flag == "1";
        return;
    }
    bool ok = false;
    if (how == "reward")
        ok = ads_.Reward();
    else if (how == "close")
        ok = ads_.Close();
    else if (how == "fail")
        ok = ads_.Fail();
    else
        throw DriverError("ad takes reward, close, fail or ready 0|1");
    // The calls above report whether there was an advertisement to answer; without one the command
    // fails.
    Require(ok, "no rewarded advertisement is pending");
}

void Driver::AnswerLogin(const std::string& how)
{
    Require(!how.empty(), "login takes NAME, cancel or fail");
    // Tested before the answer is looked at, so all three kinds need an open login request. The
    // words cancel and fail are taken and cannot serve as account names.
    Require(login_->LoginPending(), "no login is pending");
    if (how == "cancel")
        login_->CancelLogin();
    else if (how == "fail")
        login_->FailLogin();
    else {
        Require(IsValidUtf8(how), "the account name is not UTF-8");
        login_->AnswerLogin(how);
    }
}

void Driver::AnswerCompliance(const std::string& code)
{
    // Whether the code is an integer is all that is checked here; its value is passed on
    // unchanged.
    const int value = ParseInt(code, "compliance code");
    Require(login_->CompliancePending(), "no age check is pending");
    login_->AnswerCompliance(value);
}

} // namespace qm::headless
