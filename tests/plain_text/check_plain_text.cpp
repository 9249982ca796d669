// check_plain_text <folder>... [--expect-marked]
//
// Server and user text must reach only plain-text items. On Qt 6.4 the stock controls draw
// their `text` through an internal label that reads markup (an <img> there crashes the
// process or fetches the address), and a Text or Label in its default format does the
// same. This reads every .qml file under the folders and reports, as file:line,
//   - data (anything but a string literal or qsTr("literal")) bound to the `text` of a
//     stock control (Button, MenuItem, TabButton, CheckBox...) that keeps the style's
//     content item, to an attached ToolTip.text, or to a stock Dialog's, GroupBox's or
//     Menu's title;
//   - a stock ComboBox without its own delegate and content item (the style's delegate
//     shows each entry through such a label);
//   - data bound to the `text` of a Text or Label that is not `textFormat: Text.PlainText`;
//   - an alias that hands a property to one of those.
// A type made by a QML file of the folders (or an inline component) is judged by what it
// is built on: a kit button that replaces its content item takes data safely, one that
// keeps it does not. A line may be let through with a comment on it:
//   // plain-text exempt: <why this text cannot hold markup>
// With --expect-marked it checks itself: the run passes when exactly the lines marked
// `// planted` are reported.
// It needs nothing but the C++ library, and reads the whole of src/ in a fraction of a second.

#include "qml_outline.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace qml_outline;

namespace {

bool isLiteral(const std::vector<Token> &value)
{
    if (value.size() == 1)
        return value[0].kind == Kind::String;
    if (value.size() == 4 && value[0].kind == Kind::Ident &&
        (value[0].text == "qsTr" || value[0].text == "qsTrId" || value[0].text == "QT_TR_NOOP"))
        return value[1].text == "(" && value[2].kind == Kind::String && value[3].text == ")";
    return false;
}

std::string joined(const std::vector<Token> &value)
{
    std::string text;
    for (const Token &t : value)
        text += t.text;
    return text;
}

// What a stock type shows through a label that reads markup, and which of its
// properties, once set, replace that label.
struct Stock
{
    enum Shape { None, Text, Control, ComboBox, Titled } shape = None;
    std::string shown;    // the property that reaches the label
    std::string replacer; // the property that replaces it
};

Stock stockType(const std::string &qualified)
{
    // QtQuick.Templates types draw nothing themselves.
    if (qualified.rfind("T.", 0) == 0)
        return {};
    const std::string name = qualified.substr(qualified.rfind('.') == std::string::npos ? 0 : qualified.rfind('.') + 1);
    static const std::set<std::string> controls{
        "AbstractButton", "Action",      "Button",         "CheckBox",    "CheckDelegate", "DelayButton",
        "ItemDelegate",   "MenuBarItem", "MenuItem",       "RadioButton", "RadioDelegate", "RoundButton",
        "SwipeDelegate",  "Switch",      "SwitchDelegate", "TabButton",   "ToolButton",    "ToolTip"};
    if (name == "Text" || name == "Label")
        return {Stock::Text, "text", ""};
    if (name == "ComboBox")
        return {Stock::ComboBox, "", ""};
    if (name == "Dialog")
        return {Stock::Titled, "title", "header"};
    if (name == "GroupBox")
        return {Stock::Titled, "title", "label"};
    if (name == "Menu")
        return {Stock::Titled, "title", "-"};
    if (name == "AbstractButton") // it has no content item of its own
        return {};
    if (controls.count(name))
        return {Stock::Control, "text", "contentItem"};
    return {};
}

struct Checker
{
    std::map<std::string, std::pair<File *, std::shared_ptr<Object>>> types; // file types by name
    std::vector<std::string> faults;
    std::map<std::string, std::set<int>> reported;

    // What an object of `type` is built on, with the replacing properties set along the way.
    struct Resolved
    {
        Stock stock;
        std::string base;          // the stock type's name
        std::set<std::string> set; // properties given an own item or delegate
        bool plainText = false;
    };

    Resolved resolve(const File &file, const std::string &type, int depth = 0)
    {
        if (depth > 16)
            return {};
        std::shared_ptr<Object> definition;
        const File *owner = &file;
        if (auto local = file.components.find(type); local != file.components.end()) {
            definition = local->second;
        } else if (auto global = types.find(type); global != types.end() && type.find('.') == std::string::npos) {
            owner = global->second.first;
            definition = global->second.second;
        }
        if (!definition)
            return {stockType(type), type, {}, false};
        Resolved base = resolve(*owner, definition->type, depth + 1);
        apply(base, *definition);
        return base;
    }

    static bool plainFormat(const Binding &binding)
    {
        const std::string text = joined(binding.value);
        return text.size() > 10 && text.substr(text.size() - 10) == ".PlainText";
    }

    static void apply(Resolved &resolved, const Object &object)
    {
        for (const char *name : {"contentItem", "delegate", "header", "label"})
            if (object.members.count(name))
                resolved.set.insert(name);
        if (auto format = object.members.find("textFormat"); format != object.members.end())
            resolved.plainText = plainFormat(format->second);
    }

    void report(const File &file, int line, const std::string &message)
    {
        if (!reported[file.path].insert(line).second)
            return;
        if (auto exempt = file.exemptions.find(line); exempt != file.exemptions.end()) {
            if (exempt->second.find_first_not_of(" \t.-") != std::string::npos)
                return;
            faults.push_back(file.path + ":" + std::to_string(line) + ": an exemption needs its reason");
            return;
        }
        faults.push_back(file.path + ":" + std::to_string(line) + ": " + message);
    }

    // Whether `property` of an object of this shape may take data.
    static bool takesData(const Resolved &resolved, const std::string &property)
    {
        const Stock &stock = resolved.stock;
        switch (stock.shape) {
        case Stock::Text: return property != "text" || resolved.plainText;
        case Stock::Control:
        case Stock::Titled: return property != stock.shown || resolved.set.count(stock.replacer);
        case Stock::ComboBox: return property != "displayText" || resolved.set.count("contentItem");
        case Stock::None: return true;
        }
        return true;
    }

    void check(File &file, const std::shared_ptr<Object> &object)
    {
        Resolved resolved = resolve(file, object->type);
        apply(resolved, *object);
        const std::string type = object->type == resolved.base || resolved.base.empty()
                                     ? object->type
                                     : object->type + " (a " + resolved.base + ")";
        for (const auto &[name, binding] : object->members) {
            if (binding.object || isLiteral(binding.value))
                continue;
            if (name == "ToolTip.text") {
                report(file, binding.line,
                       "data reaches an attached ToolTip, whose label reads markup: "
                       "use the kit's PlainToolTip");
            } else if (binding.alias) {
                aliasTarget(file, binding);
            } else if (!takesData(resolved, name)) {
                report(file, binding.line,
                       resolved.stock.shape == Stock::Text ? type + "'s text is data but not textFormat: Text.PlainText"
                       : resolved.stock.shape == Stock::Titled && resolved.stock.replacer == "-"
                           ? "data reaches the " + name + " of " + type +
                                 ", which its entry in a menu or menu "
                                 "bar shows through a label that reads markup: keep it literal"
                       : resolved.stock.shape == Stock::Titled
                           ? "data reaches the " + name + " of " + type +
                                 ", whose label reads markup: give it a "
                                 "plain-text " +
                                 resolved.stock.replacer + " (as AppDialog does)"
                           : "data reaches the " + name + " of " + type +
                                 ", whose label reads markup: use the kit's plain-text control (AppButton, "
                                 "PlainMenuItem, PlainTabButton, PlainCheckBox...) or give it one");
            }
        }
        if (resolved.stock.shape == Stock::ComboBox &&
            (!resolved.set.count("delegate") || !resolved.set.count("contentItem")))
            report(file, object->line,
                   type + " shows its entries through labels that read "
                          "markup: use the kit's PlainComboBox or OutlinedDropdown, or give it a plain-text "
                          "delegate and content item");
        for (const auto &child : object->children)
            check(file, child);
    }

    // `property alias x: label.text` hands whatever is bound to x to label's text.
    void aliasTarget(File &file, const Binding &binding)
    {
        const std::string target = joined(binding.value);
        const auto dot = target.find('.');
        if (dot == std::string::npos)
            return;
        auto named = file.ids.find(target.substr(0, dot));
        if (named == file.ids.end() || !named->second)
            return;
        Resolved resolved = resolve(file, named->second->type);
        apply(resolved, *named->second);
        if (!takesData(resolved, target.substr(dot + 1)))
            report(file, binding.line, "an alias hands " + target + " data, where markup is read");
    }
};

} // namespace

int main(int argc, char **argv)
{
    std::vector<fs::path> roots;
    bool expectMarked = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--expect-marked")
            expectMarked = true;
        else
            roots.emplace_back(argument);
    }
    if (roots.empty()) {
        std::cerr << "usage: check_plain_text <folder>... [--expect-marked]\n";
        return 2;
    }

    std::vector<std::unique_ptr<File>> files;
    for (const fs::path &root : roots) {
        if (!fs::is_directory(root)) {
            std::cerr << root.string() << " is not a folder\n";
            return 2;
        }
        // Files are named from the folder above the root: src/..., planted/...
        fs::path base = fs::absolute(root).lexically_normal();
        if (base.filename().empty())
            base = base.parent_path();
        base = base.parent_path();
        std::vector<fs::path> paths;
        for (const auto &entry : fs::recursive_directory_iterator(root))
            if (entry.is_regular_file() && entry.path().extension() == ".qml")
                paths.push_back(entry.path());
        std::sort(paths.begin(), paths.end());
        for (const fs::path &path : paths) {
            std::ifstream in(path, std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            auto file = std::make_unique<File>();
            file->path = fs::relative(path, base).generic_string();
            Parser parser(tokenize(text.str(), *file), *file);
            parser.parse();
            collectIds(*file, file->root);
            for (const auto &held : parser.m_pending)
                collectIds(*file, held);
            if (file->root) {
                for (const auto &held : parser.m_pending)
                    file->root->children.push_back(held);
            }
            files.push_back(std::move(file));
        }
    }

    Checker checker;
    for (const auto &file : files) {
        if (file->root)
            checker.types.emplace(fs::path(file->path).stem().string(), std::make_pair(file.get(), file->root));
    }
    for (const auto &file : files) {
        if (file->root)
            checker.check(*file, file->root);
        else
            checker.faults.push_back(file->path + ": no object could be read");
    }

    if (expectMarked) {
        int mismatches = 0;
        for (const auto &file : files) {
            const std::set<int> &found = checker.reported[file->path];
            for (int line : file->planted)
                if (!found.count(line)) {
                    std::cout << file->path << ":" << line << ": planted, not reported\n";
                    ++mismatches;
                }
        }
        for (const std::string &fault : checker.faults) {
            const auto colon = fault.find(':');
            const auto next = fault.find(':', colon + 1);
            const std::string path = fault.substr(0, colon);
            const int line = std::atoi(fault.substr(colon + 1, next - colon - 1).c_str());
            const auto file = std::find_if(files.begin(), files.end(), [&](const auto &f) { return f->path == path; });
            const bool planted = file != files.end() && (*file)->planted.count(line);
            std::cout << fault << (planted ? "" : "   <- not planted") << "\n";
            mismatches += planted ? 0 : 1;
        }
        std::cout << (mismatches ? "The check misread the planted files\n" : "Every planted line reported, no other\n");
        return mismatches ? 1 : 0;
    }

    for (const std::string &fault : checker.faults)
        std::cout << fault << "\n";
    if (!checker.faults.empty()) {
        std::cout << checker.faults.size() << " place(s) where server or user text may reach a label that reads "
                  << "markup, in " << files.size() << " QML files\n";
        return 1;
    }
    std::cout << "Plain text holds in " << files.size() << " QML files\n";
    return 0;
}
