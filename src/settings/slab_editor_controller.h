#pragma once

#include "settings_section.h"
#include "slab_list_model.h"

namespace velto {

// The editor of one of a lab's fee-slab chains (distance or cart value, by `kind`): loads
// the slabs, adds, edits, switches and removes them with the checks of the chain's
// policy, and saves the whole chain in one request. Every edit is checked at once; a
// refused edit leaves the slab as it was while its field keeps the typed text.
//
// QML (besides SettingsSection's):
//   kind       SlabEditorController.Distance or SlabEditorController.CartValue
//   slabs      the cards (SlabListModel)
//   loaded     a load has succeeded; until then Save is refused, so a failed load can
//              never replace the lab's slabs with the few added here
// Invokables: addSlab(), editText(index, field, text) with field "name", "from", "to" or
// "fee" (answers the text the field keeps: numbers keep their leading digits with at most
// one point; from, to and fee apply at once), submitName(index), toggleActive(index),
// removeSlab(index).
class SlabEditorController : public velto::SettingsSection
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(velto::SlabListModel *slabs READ slabs CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    enum Kind { Distance, CartValue };
    Q_ENUM(Kind)

    explicit SlabEditorController(QObject *parent = nullptr);

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    SlabListModel *slabs() const { return m_slabs; }
    bool loaded() const { return m_loaded; }
    int changeCount() const override { return m_slabs->changeCount(); }
    const SlabPolicy &policy() const;

    void load() override;
    void save() override;

    Q_INVOKABLE void addSlab();
    Q_INVOKABLE QString editText(int index, const QString &field, const QString &text);
    Q_INVOKABLE void submitName(int index);
    Q_INVOKABLE void toggleActive(int index);
    Q_INVOKABLE void removeSlab(int index);

    // Applies the card's texts to its slab; the refusal shown, or "" when accepted.
    QString updateSlab(int index);
    // Sorts the slabs by start, then answers the first rule the chain breaks, or "".
    QString validateSlabs();

    // A number field's text as the field keeps it: its leading digits with at most one point.
    static QString numberInput(const QString &text);

signals:
    void kindChanged();
    void loadedChanged();

private:
    bool valid(int index) const { return index >= 0 && index < m_slabs->count(); }

    Kind m_kind = Distance;
    SlabListModel *m_slabs;
    bool m_loaded = false;
    quint64 m_generation = 0;
};

} // namespace velto
