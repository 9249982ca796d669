#pragma once

#include "bulk_discount.h"
#include "form_model.h"
#include "shared_records.h"

#include <QHash>
#include <QObject>
#include <QQmlParserStatus>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velto {

// The apply tab of the bulk discount screen: the discount type, one value per service
// type, the optional scope (department, service types, test sub-types, hand-picked
// mappings) and the request that applies them to the lab's mappings. The option sets
// are asked for once the tab is complete (tests call fetchOptions()).
//
// QML:
//   labId              the lab whose mappings are discounted
//   form               FormModel of "homeCollectionDiscount", "labVisitDiscount",
//                      "homeVisitWithEquipmentDiscount"; checked only by submit()
//   discountType       "PERCENTAGE" or "FIXED"; suffix "%" or ""
//   departmentChoices  ["Any", the department options' labels...]; departmentIndex the
//                      chosen one (0: any department)
//   serviceTypeChips, testSubTypeChips   [{value, label, selected}] in the options' order
//   selectedMappings   [{id, label}] in the order chosen; selectedMappingIds their ids
//   submitting         a request is out ("Applying...")
//   hasResult, result  the last applied result: {total, updated, skipped, errors}
// Invokables: fetchOptions(), toggleServiceType(value, on), toggleTestSubType(value, on),
// toggleMapping(id, label, on), submit().
// applied(): a discount went through; the screen shows the logs afresh.
class ApplyDiscountTabController : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString labId READ labId WRITE setLabId NOTIFY labIdChanged)
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(QString discountType READ discountType WRITE setDiscountType NOTIFY discountTypeChanged)
    Q_PROPERTY(QString suffix READ suffix NOTIFY discountTypeChanged)
    Q_PROPERTY(QStringList departmentChoices READ departmentChoices NOTIFY optionsChanged)
    Q_PROPERTY(int departmentIndex READ departmentIndex WRITE setDepartmentIndex NOTIFY departmentChanged)
    Q_PROPERTY(QVariantList serviceTypeChips READ serviceTypeChips NOTIFY scopeChanged)
    Q_PROPERTY(QVariantList testSubTypeChips READ testSubTypeChips NOTIFY scopeChanged)
    Q_PROPERTY(QVariantList selectedMappings READ selectedMappings NOTIFY mappingsChanged)
    Q_PROPERTY(QStringList selectedMappingIds READ selectedMappingIds NOTIFY mappingsChanged)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)
    Q_PROPERTY(bool hasResult READ hasResult NOTIFY resultChanged)
    Q_PROPERTY(QVariantMap result READ result NOTIFY resultChanged)

public:
    explicit ApplyDiscountTabController(QObject *parent = nullptr);

    QString labId() const { return m_labId; }
    void setLabId(const QString &labId);
    FormModel *form() const { return m_form; }
    QString discountType() const;
    void setDiscountType(const QString &type);
    QString suffix() const;
    QStringList departmentChoices() const;
    int departmentIndex() const;
    void setDepartmentIndex(int index);
    QVariantList serviceTypeChips() const;
    QVariantList testSubTypeChips() const;
    QVariantList selectedMappings() const;
    QStringList selectedMappingIds() const { return m_mappingIds; }
    bool submitting() const { return m_submitting; }
    bool hasResult() const { return m_result.has_value(); }
    QVariantMap result() const;

    // The field rule: "" when valid (blank counts as 0).
    QString validateDiscount(const QString &text) const;
    // The request as submit() would send it now (no checks).
    BulkDiscountRequest request() const;

    Q_INVOKABLE void fetchOptions();
    Q_INVOKABLE void toggleServiceType(const QString &value, bool selected);
    Q_INVOKABLE void toggleTestSubType(const QString &value, bool selected);
    Q_INVOKABLE void toggleMapping(const QString &id, const QString &label, bool selected);
    Q_INVOKABLE void submit();

    void classBegin() override {}
    void componentComplete() override { fetchOptions(); }

signals:
    void labIdChanged();
    void discountTypeChanged();
    void optionsChanged();
    void departmentChanged();
    void scopeChanged();
    void mappingsChanged();
    void submittingChanged();
    void resultChanged();
    void applied();

private:
    QList<Option> optionsNamed(const QString &name) const;
    QVariantList chips(const QString &setName, const QStringList &selected) const;
    void setSubmitting(bool on);

    QString m_labId;
    FormModel *m_form;
    EDiscountType m_type = EDiscountType::PERCENTAGE;
    QStringList m_serviceTypes;
    QStringList m_testSubTypes;
    std::optional<QString> m_department;
    QStringList m_mappingIds;
    QHash<QString, QString> m_mappingLabels;
    bool m_submitting = false;
    std::optional<BulkDiscountResult> m_result;
    std::optional<QList<OptionCollection>> m_optionSets;
};

} // namespace velto
