#include "lab_test_list_model.h"

#include "catalog_api.h"
#include "icon_helper.h"
#include "lab_test_card_row.h"
#include "theme_data.h"
#include "uiconfig_resolver.h"

#include <QLoggingCategory>
#include <QThreadPool>

#include <nlohmann/json.hpp>

#include <mutex>

Q_LOGGING_CATEGORY(lcLabTests, "velto.catalogue")

namespace velto {

namespace {

// A test's icon is looked up in the health icons' table, which reads every shipped drawing
// when first used: read it on a worker while the first page is asked for, not on the UI
// thread as the first cards are made (the table is built once and only read after).
void prepareIcons()
{
    static std::once_flag once;
    std::call_once(once, [] { QThreadPool::globalInstance()->start([] { IconHelper::healthIconsMap(); }); });
}

} // namespace

LabTestListModel::LabTestListModel(QObject *parent)
    : PagedRows({{TestIdRole, "testId"}, {NameRole, "name"}, {MappedRole, "mapped"}, {CardRole, "card"}}, {}, &readRows,
                parent),
      m_theme(std::make_unique<ThemeData>(buildLightTheme()))
{
    prepareIcons();
}

LabTestListModel::~LabTestListModel() = default;

QFuture<ApiResponse<SearchResponse>> LabTestListModel::fetchPage(qint64 pageNumber)
{
    LabTestQuery query = m_query;
    query.pageNumber = pageNumber;
    return CatalogApi().getLabTests(query.body());
}

QList<LabTestList> LabTestListModel::readRows(const SearchResponse &page)
{
    return page.rowsAs<LabTestList>();
}

QString LabTestListModel::thrownErrorMessage(const QString &error) const
{
    qCWarning(lcLabTests).noquote() << QStringLiteral("Error fetching lab tests: ") + error;
    return QStringLiteral("Error loading tests");
}

QString LabTestListModel::failedAnswerMessage(const QString &) const
{
    return QStringLiteral("Error loading tests");
}

void LabTestListModel::setCardStyle(std::optional<UIConfigResolver> resolver, const ThemeData &theme)
{
    m_resolver = resolver ? std::make_unique<UIConfigResolver>(std::move(*resolver)) : nullptr;
    *m_theme = theme;
    allRowsChanged({CardRole});
}

QVariant LabTestListModel::roleOf(const LabTestList &row, int role) const
{
    switch (role) {
    case Qt::DisplayRole:
    case TestIdRole: return row.id;
    case NameRole: return row.name;
    case MappedRole: return row.mapping.has_value();
    case CardRole: return QVariant::fromValue(LabTestCardRow::of(row, m_resolver.get(), *m_theme));
    default: return {};
    }
}

} // namespace velto
