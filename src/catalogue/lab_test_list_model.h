#pragma once

#include "catalogue/lab_test_list.h"
#include "lab_test_query.h"
#include "paged_rows_model.h"

#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace velto {

struct ThemeData;
class UIConfigResolver;

// The rows of a lab's catalogue search, fifteen to a page, in the server's order. A
// failed page says "Error loading tests"; one that does not read also goes to the console.
//
// Roles: testId, name, mapped, card (a LabTestCardRow worked out with the card style).
class LabTestListModel : public PagedRows<LabTestList>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the test list screen")

public:
    enum Role { TestIdRole = Qt::UserRole + 1, NameRole, MappedRole, CardRole };

    explicit LabTestListModel(QObject *parent = nullptr);
    ~LabTestListModel() override;

    // The query of the next load; its page number is the model's own.
    void setQuery(const LabTestQuery &query) { m_query = query; }
    const LabTestQuery &query() const { return m_query; }

    // The order UI configuration once it has loaded (none: the fixed colours and icons)
    // and the theme; every card changes.
    void setCardStyle(std::optional<UIConfigResolver> resolver, const ThemeData &theme);

protected:
    QFuture<ApiResponse<SearchResponse>> fetchPage(qint64 pageNumber) override;
    static QList<LabTestList> readRows(const SearchResponse &page);
    QVariant roleOf(const LabTestList &row, int role) const override;
    QString thrownErrorMessage(const QString &error) const override;
    QString failedAnswerMessage(const QString &message) const override;

private:
    LabTestQuery m_query;
    std::unique_ptr<UIConfigResolver> m_resolver;
    std::unique_ptr<ThemeData> m_theme;
};

} // namespace velto
