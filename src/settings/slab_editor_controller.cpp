/*
 * Keeps typed texts apart from accepted slab values and lets a typed value across only after
 * checks. editText stores the text, updateSlab reads the row's four texts into a candidate, and a
 * candidate that passes the policy and overlaps no other slab replaces the stored one and enters
 * the change set. save sorts and checks the whole chain, sends the accepted slabs and loads again
 * on success. The policy is looked up from the kind at each use.
 */
#include "slab_editor_controller.h"

#include "future_helper.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace velto {

namespace {

// Empty for text that is not a number, such as a cleared field or a lone point, so that neither is
// taken as 0.
std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

SlabEditorController::SlabEditorController(QObject *parent) : SettingsSection(parent), m_slabs(new SlabListModel(this))
{
    connect(m_slabs, &SlabListModel::changesChanged, this, &SettingsSection::changeCountChanged);
}

void SlabEditorController::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
}

const SlabPolicy &SlabEditorController::policy() const
{
    return SlabPolicy::of(m_kind == CartValue ? SlabPolicy::Kind::CartValue : SlabPolicy::Kind::Distance);
}

void SlabEditorController::load()
{
    // A second load, say after the lab id changed, makes the first one stale: with generation 2
    // current, the answer to 1 is dropped, failure included, and the loading flag is left to the
    // newer call.
    const quint64 generation = ++m_generation;
    setLoading(true);
    continueWith(
        policy().fetch(labId()), this,
        [this, generation](QList<Slab> slabs) {
            if (generation != m_generation)
                return;
            std::stable_sort(slabs.begin(), slabs.end(), [](const Slab &a, const Slab &b) { return a.from < b.from; });
            QList<SlabRow> rows;
            for (const Slab &slab : slabs)
                rows.append({slab, slab.name, SlabPolicy::loadedText(slab.from), SlabPolicy::loadedText(slab.to),
                             SlabPolicy::loadedText(slab.fee)});
            m_slabs->reset(rows);
            setLoading(false);
            if (!m_loaded) {
                m_loaded = true;
                emit loadedChanged();
            }
        },
        [this, generation](const std::exception &error) {
            if (generation != m_generation)
                return;
            setLoading(false);
            showError(policy().fetchFailure() + thrownText(error));
        });
}

void SlabEditorController::addSlab()
{
    const SlabPolicy &p = policy();
    const Slab slab = p.newSlab(m_slabs->slabs());
    m_slabs->append({slab, slab.name, p.newText(slab.from), p.newText(slab.to), p.newText(slab.fee)});
    m_slabs->record(slab.name);
}

QString SlabEditorController::numberInput(const QString &text)
{
    // "12.5.3" gives "12.5" and "-5" gives "", as matching stops at the first character that does
    // not fit. Each part is optional, so the match cannot fail.
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
    return leading.match(text).captured(0);
}

QString SlabEditorController::editText(int index, const QString &field, const QString &text)
{
    if (!valid(index))
        return text;
    // A name is only stored here, since a check on each key could refuse a field cleared for
    // retyping. submitName applies it, and so does the next number edit, because updateSlab reads
    // all four texts.
    if (field == u"name") {
        m_slabs->setText(index, SlabListModel::Field::Name, text);
        return text;
    }
    const QString kept = numberInput(text);
    const SlabListModel::Field which = field == u"from" ? SlabListModel::Field::From
                                       : field == u"to" ? SlabListModel::Field::To
                                                        : SlabListModel::Field::Fee;
    m_slabs->setText(index, which, kept);
    updateSlab(index);
    return kept;
}

void SlabEditorController::submitName(int index)
{
    if (valid(index))
        updateSlab(index);
}

QString SlabEditorController::updateSlab(int index)
{
    if (!valid(index))
        return {};
    const SlabPolicy &p = policy();
    const SlabRow &row = m_slabs->at(index);
    const auto refuse = [](const QString &message) {
        showError(message);
        return message;
    };

    const std::optional<double> from = readNumber(row.fromText);
    const std::optional<double> to = readNumber(row.toText);
    const std::optional<double> fee = readNumber(row.feeText);
    if (!from || !to || !fee)
        return refuse(QStringLiteral("Invalid number format"));
    QString nameError;
    const std::optional<QString> name = p.acceptName(row.nameText, &nameError);
    if (!name)
        return refuse(nameError);

    Slab candidate = row.slab;
    candidate.name = *name;
    candidate.from = *from;
    candidate.to = *to;
    candidate.fee = *fee;
    if (const QString error = p.slabError(candidate); !error.isEmpty())
        return refuse(error);
    // Its own row is skipped, since the range being replaced would usually clash with the new one.
    // Switched-off slabs count as well: active is not looked at.
    for (int i = 0; i < m_slabs->count(); ++i) {
        const Slab &other = m_slabs->at(i).slab;
        if (i != index && p.overlaps(candidate, other))
            return refuse(QStringLiteral("Slab overlaps with '%1'").arg(other.name));
    }

    m_slabs->replaceSlab(index, candidate);
    m_slabs->record(candidate.name);
    if (const QString done = p.updatedText(); !done.isEmpty())
        showSuccess(done);
    return {};
}

void SlabEditorController::toggleActive(int index)
{
    if (!valid(index))
        return;
    Slab slab = m_slabs->at(index).slab;
    slab.active = !slab.active;
    m_slabs->replaceSlab(index, slab);
    m_slabs->record(slab.name);
}

void SlabEditorController::removeSlab(int index)
{
    // A lone slab stays: the chain needs at least one.
    if (!valid(index) || m_slabs->count() < 2)
        return;
    // Copied out, since the row is gone by the time the name is forgotten.
    const QString name = m_slabs->at(index).slab.name;
    m_slabs->remove(index);
    m_slabs->forget(name);
    // Priorities run from 1 without holes again. Recording the remaining slabs also keeps the
    // change count above zero, so the removal can be saved although the removed name was
    // forgotten, and a namesake is marked anew.
    for (int i = 0; i < m_slabs->count(); ++i) {
        Slab slab = m_slabs->at(i).slab;
        slab.priority = i + 1;
        m_slabs->replaceSlab(i, slab);
        m_slabs->record(slab.name);
    }
}

QString SlabEditorController::validateSlabs()
{
    // chainError compares neighbours only, so the rows have to be in order of start first.
    if (m_slabs->count() > 0)
        m_slabs->sortByFrom();
    return policy().chainError(m_slabs->slabs());
}

void SlabEditorController::save()
{
    if (m_slabs->changeCount() == 0 || saving())
        return;
    if (!m_loaded) {
        showError(QStringLiteral(
            "The slabs have not loaded, so saving could replace them. Reopen this section and try again."));
        return;
    }
    if (const QString error = validateSlabs(); !error.isEmpty()) {
        showError(QStringLiteral("Exception: ") + error);
        return;
    }
    // Accepted slab values go out, not the texts: a refused number or a name not yet submitted is
    // left out.
    runSave([this] { return policy().save(labId(), m_slabs->slabs()); },
            [this] {
                m_slabs->clearChanges();
                load();
            });
}

} // namespace velto
