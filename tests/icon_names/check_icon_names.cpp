// check_icon_names <folder>... [--expect-marked]
//
// The screens name their icons; the kit's tables turn the names into glyphs. A misspelt
// name would quietly draw the fallback glyph, so this reads every .qml file under the
// folders and reports, as file:line,
//   - a name written in IconHelper.getLucideIcon("...") that the Lucide table lacks, or in
//     IconHelper.getIcon("...", "Lucide" | "Material") that the family's table lacks
//     (every string literal inside the call counts, so both arms of a choice are checked);
//   - a raw code point: a number written in IconHelper.lucide(...) or material(...)
//     (0, the empty glyph, excepted), a "\uE..." escape of the private use area,
//     String.fromCharCode or fromCodePoint, or a private-use number (0xE000..0xF8FF)
//     given to a glyph or icon property.
// lucide(codePoint) stays for code points the C++ hands to QML.
// With --expect-marked it checks itself: the run passes when exactly the lines marked
// `// planted` are reported.

#include "icon_helper.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <cstdio>
#include <set>
#include <utility>

using velto::IconHelper;
using namespace Qt::StringLiterals;

namespace {

using Report = std::set<std::pair<QString, int>>;

// The text with comments blanked out (strings kept), so that positions and line numbers
// still match the file.
QString withoutComments(const QString &text)
{
    QString out = text;
    QChar quote;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (!quote.isNull()) {
            if (c == u'\\')
                ++i;
            else if (c == quote || c == u'\n')
                quote = QChar();
            continue;
        }
        if (c == u'"' || c == u'\'' || c == u'`') {
            quote = c;
        } else if (c == u'/' && i + 1 < out.size() && out.at(i + 1) == u'/') {
            while (i < out.size() && out.at(i) != u'\n')
                out[i++] = u' ';
        } else if (c == u'/' && i + 1 < out.size() && out.at(i + 1) == u'*') {
            for (; i < out.size() && !(out.at(i) == u'*' && i + 1 < out.size() && out.at(i + 1) == u'/'); ++i)
                if (out.at(i) != u'\n')
                    out[i] = u' ';
            if (i + 1 < out.size())
                out[i] = out[i + 1] = u' ';
        }
    }
    return out;
}

int lineOf(const QString &text, qsizetype pos)
{
    return int(text.left(pos).count(u'\n')) + 1;
}

// The argument text of the call whose '(' is at `open`, up to its matching ')'.
QString argumentsAt(const QString &text, qsizetype open)
{
    int depth = 0;
    for (qsizetype i = open; i < text.size(); ++i) {
        if (text.at(i) == u'(')
            ++depth;
        else if (text.at(i) == u')' && --depth == 0)
            return text.mid(open + 1, i - open - 1);
    }
    return text.mid(open + 1);
}

QStringList literalsIn(const QString &arguments)
{
    static const QRegularExpression literal(uR"re("([^"\\]*)"|'([^'\\]*)')re"_s);
    // A string compared with (`kind === "error" ? ...`) is a value, not a name.
    static const QRegularExpression compared(uR"re((===?|!==?)\s*("[^"\\]*"|'[^'\\]*'))re"_s);
    QString names = arguments;
    names.replace(compared, QString());
    QStringList found;
    for (auto it = literal.globalMatch(names); it.hasNext();) {
        const auto m = it.next();
        found << (m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
    }
    return found;
}

void checkFile(const QString &path, Report &report)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = withoutComments(QString::fromUtf8(file.readAll()));
    static const QSet<QString> lucide = [] {
        const QStringList names = IconHelper::lucideNames();
        return QSet<QString>(names.begin(), names.end());
    }();
    static const QSet<QString> material = [] {
        const QStringList names = IconHelper::materialNames();
        return QSet<QString>(names.begin(), names.end());
    }();

    static const QRegularExpression call(uR"(\bIconHelper\s*\.\s*(getLucideIcon|getIcon|lucide|material)\s*\()"_s);
    static const QRegularExpression number(uR"(\b(0[xX][0-9a-fA-F]+|\d+)\b)"_s);
    for (auto it = call.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        const QString kind = m.captured(1);
        const QString arguments = argumentsAt(text, m.capturedEnd() - 1);
        const int line = lineOf(text, m.capturedStart());
        if (kind == u"getLucideIcon") {
            for (const QString &name : literalsIn(arguments))
                if (!name.isEmpty() && !lucide.contains(name))
                    report.insert({path, line});
        } else if (kind == u"getIcon") {
            QStringList names = literalsIn(arguments);
            if (names.isEmpty())
                continue;
            const QString family = names.takeLast();
            const QSet<QString> *table = family == u"Lucide" ? &lucide : family == u"Material" ? &material : nullptr;
            if (table)
                for (const QString &name : std::as_const(names))
                    if (!table->contains(name))
                        report.insert({path, line});
        } else {
            for (auto n = number.globalMatch(arguments); n.hasNext();) {
                bool ok = false;
                if (n.next().captured(1).toInt(&ok, 0) != 0 || !ok)
                    report.insert({path, line});
            }
        }
    }

    static const QRegularExpression raw(
        uR"(\\u\{?[eEfF][0-9a-fA-F]{3}\}?|\bfromCharCode\b|\bfromCodePoint\b|(?i:glyph|icon)\w*\s*:[^\n;]*?\b(0[xX][eEfF][0-9a-fA-F]{3}|5[7-9]\d{3}|6[0-3]\d{3})\b)"_s);
    for (auto it = raw.globalMatch(text); it.hasNext();)
        report.insert({path, lineOf(text, it.next().capturedStart())});
}

// The lines of the files that carry a `// planted` mark.
Report markedLines(const QStringList &files)
{
    Report marked;
    for (const QString &path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        int line = 0;
        while (!file.atEnd()) {
            ++line;
            if (QString::fromUtf8(file.readLine()).contains(u"// planted"))
                marked.insert({path, line});
        }
    }
    return marked;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool expectMarked = args.removeAll(u"--expect-marked"_s) > 0;
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: check_icon_names <folder>... [--expect-marked]\n");
        return 2;
    }

    QStringList files;
    for (const QString &folder : std::as_const(args))
        for (QDirIterator it(folder, {u"*.qml"_s}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            files << it.next();
    files.sort();

    Report report;
    for (const QString &path : std::as_const(files))
        checkFile(path, report);

    for (const auto &[path, line] : report)
        std::printf("%s:%d: icon by an unknown name or a raw code point\n", qPrintable(path), line);

    if (expectMarked) {
        const Report marked = markedLines(files);
        if (marked.empty()) {
            std::printf("no marked lines\n");
            return 1;
        }
        if (report != marked) {
            for (const auto &[path, line] : marked)
                if (!report.contains({path, line}))
                    std::printf("%s:%d: marked but not reported\n", qPrintable(path), line);
            return 1;
        }
        std::printf("%zu marked lines are reported, and nothing else\n", marked.size());
        return 0;
    }
    std::printf("%lld QML files read, %zu icon lines reported\n", qlonglong(files.size()), report.size());
    return report.empty() ? 0 : 1;
}
