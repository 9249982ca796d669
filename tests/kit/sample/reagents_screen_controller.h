/*
 * Joins a reagent list model to the paged list controller, which receives the same model that
 * m_model points to. The lab id lives in the model, and the applied search is copied there by
 * prepareLoad(), so the model's next request carries both.
 */
#pragma once

#include "paged_list_controller.h"
#include "reagent_list_model.h"

namespace velto {

// A lab's reagents on the list page (the page sets labId); a row opens its reagent.
class ReagentsScreenController : public velto::PagedListController
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)

public:
    explicit ReagentsScreenController(QObject *parent = nullptr)
        : ReagentsScreenController(new ReagentListModel, parent)
    {
    }
    QString title() const override { return QStringLiteral("Reagents"); }
    QString labId() const { return m_model->labId; }
    void setLabId(const QString &labId);
    ReagentListModel *model() const { return m_model; }

signals:
    void labIdChanged();

protected:
    void prepareLoad() override { m_model->search = appliedSearch(); }
    QString rowLocation(int row) const override;
    void recordChanged(const QVariant &record) override;

private:
    // The public constructor delegates here because the base is initialised before m_model: the
    // model must already exist to be passed to both.
    ReagentsScreenController(ReagentListModel *model, QObject *parent)
        : PagedListController(model, nullptr, QStringLiteral("REAGENT:VIEW"), QStringLiteral("reagent"), parent),
          m_model(model)
    {
    }
    ReagentListModel *m_model;
};

} // namespace velto
