#pragma once

#include "catalogue/lab_test_list.h"
#include "form_model.h"
#include "json_fwd.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace velto {

// The mapping form of one master test: which of the test's service types the lab offers
// and at what prices, the reporting time, the lab's own name, instructions, parameter
// overrides and the active flag. It edits copies and never sends anything: Save checks
// the fields and the rules, then hands the body to its opener (submitted()), which sends
// it and answers with finishSubmit(accepted); the opener closes the dialog on success.
//
// QML:
//   form                the FormModel of the text fields: "reportingTime", "labTestName",
//                       and per service type "<WIRE>:basePrice", ":offerPrice", ":priority"
//   title               "Add Mapping" or "Edit Mapping"; testName the master test's name
//   editing             an existing mapping is edited
//   hasServiceTypes     the test offers at least one service type
//   serviceCodes        the offered service types' wire names, in the test's order (a
//                       view's cards stay while their values change)
//   serviceCards        [{code, title, on, effectiveText ("₹0"), offerActive}] per offered
//                       type, in the same order
//   instructions, parameters ([{name, calculated}]), isActive, submitting
// Invokables: toggleServiceType(code), updatePricing(code, field, text) with field
// "basePrice", "offerPrice" or "priority", addInstruction(text) / removeInstruction(i),
// addParameter(name) / removeParameter(i) / toggleParameterCalculated(i),
// setActive(on), submit().
class LabTestFormController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the screen that maps the test")
    Q_PROPERTY(velto::FormModel *form READ form CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString testName READ testName CONSTANT)
    Q_PROPERTY(bool editing READ editing CONSTANT)
    Q_PROPERTY(bool hasServiceTypes READ hasServiceTypes CONSTANT)
    Q_PROPERTY(QStringList serviceCodes READ serviceCodes CONSTANT)
    Q_PROPERTY(QVariantList serviceCards READ serviceCards NOTIFY changed)
    Q_PROPERTY(QStringList instructions READ instructions NOTIFY changed)
    Q_PROPERTY(QVariantList parameters READ parameterList NOTIFY changed)
    Q_PROPERTY(bool isActive READ isActive WRITE setActive NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY submittingChanged)

public:
    using PricingEntry = std::pair<ELabServiceType, ServicePricing>;

    LabTestFormController(const LabTestList &test, const QString &labId, QObject *parent = nullptr);

    FormModel *form() const { return m_form; }
    QString title() const;
    QString testName() const { return m_test.name; }
    bool editing() const { return m_test.mapping.has_value(); }
    bool hasServiceTypes() const { return !m_allowed.isEmpty(); }
    QStringList serviceCodes() const;
    QVariantList serviceCards() const;
    QStringList instructions() const { return m_instructions; }
    const QList<LabTestParameter> &parameters() const { return m_parameters; }
    QVariantList parameterList() const;
    bool isActive() const { return m_isActive; }
    void setActive(bool on);
    bool submitting() const { return m_submitting; }
    const QList<ELabServiceType> &allowedServiceTypes() const { return m_allowed; }
    // The switched-on service types with their prices, in the order switched on.
    const QList<PricingEntry> &pricing() const { return m_pricing; }
    const ServicePricing *pricingOf(ELabServiceType type) const;

    Q_INVOKABLE void toggleServiceType(const QString &code);
    Q_INVOKABLE void updatePricing(const QString &code, const QString &field, const QString &text);
    Q_INVOKABLE void addInstruction(const QString &text);
    Q_INVOKABLE void removeInstruction(int index);
    Q_INVOKABLE void addParameter(const QString &name);
    Q_INVOKABLE void removeParameter(int index);
    Q_INVOKABLE void toggleParameterCalculated(int index);

    // Checks the fields, then the rules (validateForm); when both pass, sets submitting
    // and emits submitted(). False when anything failed or a save is under way.
    Q_INVOKABLE bool submit();
    // The rules beyond the fields, first failure only, told as a snack bar; "" when they pass.
    QString validateForm() const;
    // The body handed over: eight keys, then "id" when an existing mapping with one is edited.
    Json body() const;
    // The opener's answer: submitting ends; it closes the dialog itself on success.
    void finishSubmit(bool accepted);

    // The form field keys of a service type's price fields.
    static QString fieldKey(ELabServiceType type, const QString &field);

signals:
    void changed();
    void submittingChanged();
    void submitted();
    void closeRequested();

private:
    int indexOf(ELabServiceType type) const;
    QString validateFormMessage(QString *kind) const;

    LabTestList m_test;
    QString m_labId;
    FormModel *m_form;
    QList<ELabServiceType> m_allowed;
    QList<PricingEntry> m_pricing;
    QStringList m_instructions;
    QList<LabTestParameter> m_parameters;
    bool m_isActive = true;
    bool m_submitting = false;
};

namespace labtestform {
// A price field's text as a number: text that does not read counts as 0.
double readNumber(const QString &text);
// The price as its field first shows it: the shortest text that reads back the same,
// whole numbers with one decimal place ("150.0", "0.0", "99.5").
QString decimalText(double value);
} // namespace labtestform

} // namespace velto
