/*
 * Turns QML source into tokens and then into a tree of objects, without evaluating anything.
 * tokenize goes first and also fills the exemptions and planted lines of the File, since comments
 * leave no token behind. Parser::parse then walks the tokens with one shared position, m_pos,
 * while body, object and value call each other as objects nest. The tree lands in File::root, but
 * objects written inside lists wait in Parser::m_pending. collectIds comes after parsing and needs
 * both the root and the pending objects, so that an alias can find its target by id.
 */
#pragma once

// The outline of a QML file that check_plain_text needs: its objects with their types, the
// properties each binds (the value's tokens, or the object bound) and the line of each,
// its inline components and ids, and the comments that mark lines. Not a QML parser:
// JavaScript blocks are skipped by their brackets, and a binding ends at a line break
// that no operator carries over.

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace qml_outline {

// A template string with ${...} is Other, not String, because its text depends on values and must
// not pass for a literal. Other also takes characters that no other kind claims, and the token
// that stands in for an object in a list.
enum class Kind { Ident, String, Number, Op, Punct, Other };

struct Token
{
    Kind kind;
    std::string text;
    int line;
    bool newline; // a line break before it
};

// Declared ahead because Binding points to an Object while Object holds Bindings by value.
struct Object;

// Holds either tokens or an object: when object is set, value stays empty, because Parser::value
// returns before it collects any.
struct Binding
{
    std::vector<Token> value;
    // The line where the value starts, not its name. For "text:" with the value on the next line
    // it is that next line, and an exemption comment has to stand there.
    int line = 0;
    std::shared_ptr<Object> object; // `name: Type { ... }`
    bool alias = false;
};

struct Object
{
    std::string type;
    int line = 0;
    // Keyed by the full dotted name, such as "font.bold"; declared properties have "property " in
    // front. A name bound twice keeps the later binding.
    std::map<std::string, Binding> members;
    // Includes objects bound to a property and inline components, so a walk over children reaches
    // those too.
    std::vector<std::shared_ptr<Object>> children;
};

struct File
{
    std::string path;
    // Stays null when the source holds no object, which callers must check.
    std::shared_ptr<Object> root;
    std::map<std::string, std::shared_ptr<Object>> components; // inline components
    std::map<std::string, std::shared_ptr<Object>> ids;
    std::map<int, std::string> exemptions; // line -> reason
    std::set<int> planted;
};

inline bool isIdentStart(char c)
{
    // The cast matters: isalpha on a negative char, as bytes of UTF-8 text can be, is undefined.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$';
}

inline bool isIdentChar(char c)
{
    return isIdentStart(c) || std::isdigit(static_cast<unsigned char>(c));
}

inline std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

// Only // comments come here. "plain-text exempt:" may stand anywhere in the comment, but
// "planted" must open it. An exemption without a reason is still stored, as an empty text, so that
// the checker can ask for one.
inline void noteComment(File &file, const std::string &comment, int line)
{
    const std::string marker = "plain-text exempt:";
    if (const auto at = comment.find(marker); at != std::string::npos)
        file.exemptions[line] = trimmed(comment.substr(at + marker.size()));
    if (trimmed(comment).rfind("planted", 0) == 0)
        file.planted.insert(line);
}

inline std::vector<Token> tokenize(const std::string &source, File &file)
{
    std::vector<Token> tokens;
    int line = 1;
    bool newline = true;
    size_t i = 0;
    const size_t n = source.size();
    // Each token takes the pending newline flag and clears it, so only the first token after a
    // line break carries it. Parser relies on this to find where imports and bindings end.
    auto push = [&](Kind kind, std::string text, int at) {
        tokens.push_back({kind, std::move(text), at, newline});
        newline = false;
    };
    while (i < n) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            newline = true;
            ++i;
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '/') {
            const size_t end = source.find('\n', i);
            noteComment(file, source.substr(i + 2, (end == std::string::npos ? n : end) - i - 2), line);
            // Stops on the line break itself, so that the next turn counts the line and sets the
            // flag.
            i = end == std::string::npos ? n : end;
        } else if (c == '/' && i + 1 < n && source[i + 1] == '*') {
            const size_t end = source.find("*/", i + 2);
            const size_t stop = end == std::string::npos ? n : end + 2;
            line += static_cast<int>(std::count(source.begin() + i, source.begin() + stop, '\n'));
            i = stop;
        } else if (c == '"' || c == '\'' || c == '`') {
            // A string may span lines; its token keeps the line of the opening quote.
            const int at = line;
            size_t j = i + 1;
            bool interpolated = false;
            while (j < n && source[j] != c) {
                // A backslash skips the character after it, so an escaped quote does not end the
                // string. A line break skipped this way is still counted below.
                if (source[j] == '\\')
                    ++j;
                else if (c == '`' && source[j] == '$' && j + 1 < n && source[j + 1] == '{')
                    interpolated = true;
                if (j < n && source[j] == '\n')
                    ++line;
                ++j;
            }
            push(interpolated ? Kind::Other : Kind::String, source.substr(i, j + 1 - i), at);
            // May pass the end when the closing quote is absent; the loop condition then ends the
            // scan, and substr has already cut the text to what exists.
            i = j + 1;
        } else if (isIdentStart(c)) {
            size_t j = i;
            while (j < n && isIdentChar(source[j]))
                ++j;
            push(Kind::Ident, source.substr(i, j - i), line);
            i = j;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            while (j < n && (isIdentChar(source[j]) || source[j] == '.'))
                ++j;
            push(Kind::Number, source.substr(i, j - i), line);
            i = j;
        } else if (std::string("{}()[];,:").find(c) != std::string::npos) {
            push(Kind::Punct, std::string(1, c), line);
            ++i;
        } else if (std::string("+-*/%&|!=<>?^~.").find(c) != std::string::npos) {
            // Takes the longest run, so "===" is one token. A lone "." stays a token of its own,
            // which qualifiedNameAhead needs.
            size_t j = i;
            while (j < n && std::string("+-*/%&|!=<>?^~.").find(source[j]) != std::string::npos)
                ++j;
            push(Kind::Op, source.substr(i, j - i), line);
            i = j;
        } else {
            push(Kind::Other, std::string(1, c), line);
            ++i;
        }
    }
    return tokens;
}

class Parser
{
public:
    // Keeps a reference to the File, which must outlive the parser. The tokens do not change
    // during parsing, so references into them stay valid.
    Parser(std::vector<Token> tokens, File &file) : m_tokens(std::move(tokens)), m_file(file) {}

    void parse()
    {
        while (!atEnd()) {
            if (isIdent("import") || isIdent("pragma")) {
                skipLine();
            } else if (const std::string name = qualifiedNameAhead(); !name.empty() && isPunct("{", m_pos + 1)) {
                // qualifiedNameAhead has moved m_pos to the last part of the name, so the "{" is
                // looked for one further, and object() can start from there.
                m_file.root = object(name);
            } else {
                ++m_pos;
            }
        }
    }

private:
    const Token *peek(size_t at) const { return at < m_tokens.size() ? &m_tokens[at] : nullptr; }
    bool atEnd() const { return m_pos >= m_tokens.size(); }
    bool isPunct(const char *text, size_t at) const
    {
        const Token *t = peek(at);
        return t && t->kind == Kind::Punct && t->text == text;
    }
    bool isPunct(const char *text) const { return isPunct(text, m_pos); }
    bool isIdent(const char *text) const
    {
        const Token *t = peek(m_pos);
        return t && t->kind == Kind::Ident && t->text == text;
    }

    void skipLine()
    {
        ++m_pos;
        while (!atEnd() && !m_tokens[m_pos].newline)
            ++m_pos;
    }

    // Skips a bracketed group starting at the current token.
    void skipGroup()
    {
        // One depth serves all three bracket kinds. Callers make sure that an opening bracket is
        // current, since the first token is taken unconditionally.
        int depth = 0;
        do {
            const Token &t = m_tokens[m_pos++];
            if (t.kind == Kind::Punct && (t.text == "{" || t.text == "(" || t.text == "["))
                ++depth;
            else if (t.kind == Kind::Punct && (t.text == "}" || t.text == ")" || t.text == "]"))
                --depth;
        } while (!atEnd() && depth > 0);
    }

    // `a.b.c` from the current token; leaves m_pos on its last part.
    std::string qualifiedNameAhead()
    {
        const Token *t = peek(m_pos);
        if (!t || t->kind != Kind::Ident)
            return {};
        std::string name = t->text;
        while (peek(m_pos + 1) && peek(m_pos + 1)->kind == Kind::Op && peek(m_pos + 1)->text == "." &&
               peek(m_pos + 2) && peek(m_pos + 2)->kind == Kind::Ident) {
            name += "." + peek(m_pos + 2)->text;
            m_pos += 2;
        }
        return name;
    }

    static bool isTypeName(const std::string &name)
    {
        const auto last = name.rfind('.');
        // The part after the last dot decides: "Controls.Button" is a type, "font.bold" is not.
        const char first = name[last == std::string::npos ? 0 : last + 1];
        return std::isupper(static_cast<unsigned char>(first));
    }

    // The object whose type name was just read; m_pos is on that name's last part.
    std::shared_ptr<Object> object(const std::string &type)
    {
        auto result = std::make_shared<Object>();
        result->type = type;
        result->line = m_tokens[m_pos].line;
        m_pos += 2; // the name and "{"
        body(*result, {});
        return result;
    }

    // Reads members up to and including the closing brace. The prefix carries grouped names: "font
    // { bold: true }" calls body again on the same object with "font.", which stores "font.bold".
    void body(Object &into, const std::string &prefix)
    {
        while (!atEnd()) {
            const Token &t = m_tokens[m_pos];
            if (t.kind == Kind::Punct && t.text == "}") {
                ++m_pos;
                return;
            }
            if (t.kind != Kind::Ident) {
                ++m_pos;
                continue;
            }
            // Steps over the modifier only, so that the "property" behind it is handled on the
            // next turn.
            if (t.text == "readonly" || t.text == "default" ||
                (t.text == "required" && peek(m_pos + 2) && peek(m_pos + 2)->kind == Kind::Ident)) {
                ++m_pos;
                continue;
            }
            if (t.text == "property" && peek(m_pos + 1) && peek(m_pos + 1)->kind == Kind::Ident) {
                propertyDeclaration(into);
                continue;
            }
            if ((t.text == "signal" || t.text == "enum" || t.text == "function") && peek(m_pos + 1) &&
                peek(m_pos + 1)->kind == Kind::Ident) {
                const bool hasBody = t.text != "signal";
                m_pos += 2;
                if (isPunct("("))
                    skipGroup();
                if (hasBody) {
                    // Passes over a return type such as ": string" before the body. Stopping at
                    // "}" keeps a function without a body from running out of its object.
                    while (!atEnd() && !isPunct("{") && !isPunct("}"))
                        ++m_pos;
                    if (isPunct("{"))
                        skipGroup();
                }
                continue;
            }
            if (t.text == "component" && peek(m_pos + 1) && peek(m_pos + 1)->kind == Kind::Ident &&
                isPunct(":", m_pos + 2)) {
                const std::string name = m_tokens[m_pos + 1].text;
                m_pos += 3;
                const std::string type = qualifiedNameAhead();
                if (!type.empty() && isPunct("{", m_pos + 1)) {
                    auto definition = object(type);
                    m_file.components[name] = definition;
                    // Also made a child, so that the definition itself is checked and not just its
                    // uses.
                    into.children.push_back(definition);
                }
                continue;
            }
            const std::string name = qualifiedNameAhead();
            ++m_pos;
            if (isPunct(":")) {
                ++m_pos;
                Binding binding = value();
                if (binding.object)
                    into.children.push_back(binding.object);
                // The move empties the binding, so its object must be added to the children before
                // this.
                into.members[prefix + name] = std::move(binding);
            } else if (isPunct("{")) {
                // Back onto the last part of the name, where object() expects to start.
                --m_pos;
                if (isTypeName(name)) {
                    into.children.push_back(object(name));
                } else {
                    m_pos += 2;
                    body(into, prefix + name + ".");
                }
            } else if (isIdent("on") && peek(m_pos + 1) && isPunct("{", m_pos + 2)) {
                // For "Behavior on x { }" this puts m_pos on "x", so that the two steps object()
                // takes pass "x" and the brace.
                m_pos += 1;
                into.children.push_back(object(name));
            }
        }
    }

    void propertyDeclaration(Object &into)
    {
        ++m_pos; // "property"
        const std::string type = m_tokens[m_pos].text;
        ++m_pos;
        // In "list<Item>" the type spans several tokens; skip to the one holding ">" so that the
        // property name is next.
        if (m_tokens[m_pos - 1].text == "list" && !atEnd() && m_tokens[m_pos].text == "<") {
            while (!atEnd() && m_tokens[m_pos].text.find('>') == std::string::npos)
                ++m_pos;
            ++m_pos;
        }
        if (atEnd() || m_tokens[m_pos].kind != Kind::Ident)
            return;
        const std::string name = m_tokens[m_pos].text;
        ++m_pos;
        if (!isPunct(":"))
            return;
        ++m_pos;
        Binding binding = value();
        binding.alias = type == "alias";
        if (binding.object)
            into.children.push_back(binding.object);
        // A declared property is the object's own: its value is not a binding of a
        // stock property, except for an alias, which names one.
        into.members["property " + name] = std::move(binding);
    }

    static bool continuesAfter(const Token &t)
    {
        return t.kind == Kind::Op ||
               (t.kind == Kind::Punct && (t.text == "," || t.text == ":" || t.text == "(" || t.text == "["));
    }

    // Collects tokens until the binding ends: a closing bracket or ";" at depth 0, or a line break
    // that nothing carries over. Inside brackets line breaks do not count.
    Binding value()
    {
        Binding binding;
        binding.line = atEnd() ? 0 : m_tokens[m_pos].line;
        if (const size_t start = m_pos; !atEnd()) {
            const std::string name = qualifiedNameAhead();
            if (!name.empty() && isTypeName(name) && isPunct("{", m_pos + 1)) {
                binding.object = object(name);
                return binding;
            }
            // The name was only tried as an object's type. A value such as Text.PlainText has no
            // brace after it, so it is read again from its first token.
            m_pos = start;
        }
        int depth = 0;
        while (!atEnd()) {
            const Token &t = m_tokens[m_pos];
            if (depth == 0) {
                // This bracket belongs to the enclosing object and is left for body(), which ends
                // on it.
                if (t.kind == Kind::Punct && (t.text == "}" || t.text == ")" || t.text == "]"))
                    break;
                if (t.kind == Kind::Punct && t.text == ";") {
                    ++m_pos;
                    break;
                }
                // Both sides of the break count: "a +" goes on to the next line, and so does a
                // line that starts with "+", "?" or ":". An empty value also goes on, as its first
                // token may follow the break.
                if (t.newline && !binding.value.empty() && !continuesAfter(binding.value.back()) &&
                    t.kind != Kind::Op && !(t.kind == Kind::Punct && t.text == ":"))
                    break;
            }
            // Objects in a list: `[ Foo { } , Bar { } ]`.
            if (depth > 0 && t.kind == Kind::Ident && !binding.value.empty() &&
                (binding.value.back().text == "[" || binding.value.back().text == ",")) {
                const size_t start = m_pos;
                const std::string name = qualifiedNameAhead();
                if (isTypeName(name) && isPunct("{", m_pos + 1)) {
                    m_pending.push_back(object(name));
                    // One token takes the object's place, so the list does not read as a literal.
                    binding.value.push_back({Kind::Other, "object", t.line, false});
                    continue;
                }
                m_pos = start;
            }
            if (t.kind == Kind::Punct && (t.text == "{" || t.text == "(" || t.text == "["))
                ++depth;
            else if (t.kind == Kind::Punct && (t.text == "}" || t.text == ")" || t.text == "]"))
                --depth;
            binding.value.push_back(t);
            ++m_pos;
        }
        return binding;
    }

    std::vector<Token> m_tokens;
    File &m_file;
    size_t m_pos = 0;

public:
    // value() has no parent object at hand to give these to. The caller collects their ids and
    // attaches them to the root after parse(), or they would go unchecked.
    std::vector<std::shared_ptr<Object>> m_pending; // objects held in lists
};

// Records every object's id, so that an alias can be followed to the object it names.
inline void collectIds(File &file, const std::shared_ptr<Object> &object)
{
    if (!object)
        return;
    // An id is a single name; any longer value is ignored. If an id occurs twice in the file, the
    // object visited later replaces the earlier one.
    if (auto id = object->members.find("id"); id != object->members.end() && id->second.value.size() == 1)
        file.ids[id->second.value.front().text] = object;
    for (const auto &child : object->children)
        collectIds(file, child);
}

} // namespace qml_outline
