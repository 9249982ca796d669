#include "mapped_test_selector_controller.h"

#include "catalog_api.h"
#include "future_helper.h"
#include "lab_test_list.h"

#include <nlohmann/json.hpp>

namespace velto {

namespace {

// A search asks for one page of mapped tests.
constexpr int kPageSize = 12;

} // namespace

MappedTestSelectorController::MappedTestSelectorController(QObject *parent) : QObject(parent)
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(400);
    connect(&m_debounce, &QTimer::timeout, this, [this] { search(m_searchText); });
}

void MappedTestSelectorController::setLabId(const QString &labId)
{
    if (labId == m_labId)
        return;
    m_labId = labId;
    emit labIdChanged();
}

void MappedTestSelectorController::setSearchText(const QString &text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    m_debounce.start();
}

void MappedTestSelectorController::setSearchDelay(int ms)
{
    if (ms == m_debounce.interval())
        return;
    m_debounce.setInterval(ms);
    emit searchDelayChanged();
}

QString MappedTestSelectorController::hint() const
{
    if (!m_results.isEmpty() || m_searching)
        return {};
    return m_searchText.isEmpty() ? QStringLiteral("Type to search mapped tests")
                                  : QStringLiteral("No mapped tests found");
}

void MappedTestSelectorController::search(const QString &text)
{
    const quint64 generation = ++m_generation;
    m_searching = true;
    emit resultsChanged();
    Json body = Json::object();
    body["labId"] = m_labId.toStdString();
    body["pageNumber"] = 1;
    body["pageSize"] = kPageSize;
    body["mapped"] = true;
    body["queryString"] = text.isEmpty() ? Json() : Json(text.toStdString());
    // A slower, older search answering after a newer one would show rows that no longer
    // match the text: only the newest one lands.
    continueWith(
        CatalogApi().getLabTests(body), this,
        [this, generation](const ApiResponse<SearchResponse> &answer) {
            if (generation != m_generation)
                return;
            QVariantList rows;
            if (answer.data && answer.data->rows) {
                for (const JsonValue &value : *answer.data->rows) {
                    // Every row is drawn at once: a page of twelve was asked for and
                    // no more are shown, however many come.
                    if (rows.size() >= kPageSize)
                        break;
                    std::optional<LabTestList> row;
                    try {
                        row = LabTestList::fromJson(value.json());
                    } catch (const std::exception &) {
                        continue; // one odd row costs only itself
                    }
                    if (!row->mapping || !row->mapping->id)
                        continue;
                    rows << QVariantMap{{QStringLiteral("id"), *row->mapping->id},
                                        {QStringLiteral("title"), row->mapping->testName.value_or(row->name)}};
                }
            }
            m_results = rows;
            m_searching = false;
            emit resultsChanged();
        },
        [this, generation](const std::exception &) {
            if (generation != m_generation)
                return;
            m_results.clear();
            m_searching = false;
            emit resultsChanged();
        });
}

} // namespace velto
