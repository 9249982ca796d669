#include "discount_log_item_model.h"

#include "catalog_api.h"
#include "discount_log_envelope.h"
#include "discount_texts.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace velto {

DiscountLogItemModel::DiscountLogItemModel(QObject *parent) : PagedRowsModel({{ItemRole, "item"}}, {}, parent) {}

void DiscountLogItemModel::setLog(const QString &labId, const QString &logId)
{
    m_labId = labId;
    m_logId = logId;
}

QFuture<ApiResponse<SearchResponse>> DiscountLogItemModel::fetchPage(qint64 pageNumber)
{
    // The kit counts its pages from 1 and goes on while its page is within the total it
    // was told; the wire's page and the rule to go on are this log's own.
    const bool first = pageNumber == 1;
    const qint64 wirePage = first ? 0 : m_nextWirePage;
    const qint64 held = first ? 0 : rowCount();
    // The answer read is handed to stageRows() as it is, not written out and read again:
    // the page's one row names the slot it waits in.
    const qint64 serial = ++m_lastSerial;
    auto slot = std::make_shared<std::optional<DiscountLogDetail>>();
    m_answers.insert(serial, slot);
    return CatalogApi()
        .getDiscountLog(m_labId, m_logId, int(wirePage))
        .then([pageNumber, wirePage, held, serial, slot](const ApiResponse<DiscountLogDetail> &answer) {
            if (!answer.success || !answer.data)
                return ApiResponse<SearchResponse>::failure(answer.message.isEmpty() ? discountLogFailure
                                                                                     : answer.message);
            const DiscountLogDetail &detail = *answer.data;
            const qsizetype count = detail.items ? detail.items->size() : 0;
            const qint64 reported = detail.page.value_or(1);
            const bool more = reported < detail.totalPages.value_or(1) && count > 0;
            SearchResponse page;
            // The page to ask for next travels as the page number; the whole answer is the
            // one row, read back by stageRows().
            page.pageNo = std::max(reported, wirePage + 1);
            page.totalCount = detail.totalItems.value_or(held + count);
            page.totalPages = more ? pageNumber + 1 : pageNumber;
            page.rows = QList<JsonValue>{JsonValue(Json(serial))};
            *slot = detail;
            return ApiResponse<SearchResponse>{true, answer.message, page};
        });
}

namespace {
// The page as the worker reads it: the slot's serial and the next wire page; the answer
// itself was read already and waits in its slot.
struct SlotPage : PagedListModel::PageRows
{
    std::optional<qint64> serial;
    qint64 pageNo = 0;
};
} // namespace

PagedListModel::PageReading DiscountLogItemModel::pageReading() const
{
    return [](const SearchResponse &page) -> std::shared_ptr<PageRows> {
        auto read = std::make_shared<SlotPage>();
        read->pageNo = page.pageNo;
        if (page.rows && !page.rows->isEmpty() && page.rows->first().json().is_number_integer())
            read->serial = page.rows->first().json().get<qint64>();
        return read;
    };
}

qsizetype DiscountLogItemModel::stageRows(PageRows &read)
{
    m_staged.clear();
    const SlotPage &page = static_cast<const SlotPage &>(read);
    if (!page.serial)
        return 0;
    const qint64 serial = *page.serial;
    const auto slot = m_answers.value(serial);
    // Answers asked for before this one were superseded or staged already.
    for (auto it = m_answers.begin(); it != m_answers.end();)
        it = it.key() <= serial ? m_answers.erase(it) : std::next(it);
    if (!slot || !*slot)
        return 0;
    const DiscountLogDetail &detail = **slot;
    // The answer has read, so it is kept: the summary and the next page hold also for an
    // answer without items (the kit commits only pages that bring rows).
    m_nextWirePage = page.pageNo;
    // The client folds a page without a summary into an empty one: that is no summary.
    if (detail.summary && !(*detail.summary == DiscountLogSummary{})) {
        m_summary = detail.summary;
        emit summaryChanged();
    }
    m_staged = detail.items.value_or(QList<DiscountLogItem>());
    return m_staged.size();
}

void DiscountLogItemModel::commitStagedRows()
{
    m_rows.append(std::move(m_staged));
    m_staged.clear();
}

QString DiscountLogItemModel::keyOfRow(int row) const
{
    const DiscountLogItem &item = m_rows.at(row);
    return item.mappingId.value_or(QString()) + u'/' + (item.serviceType ? enumWireText(*item.serviceType) : QString());
}

QVariant DiscountLogItemModel::roleData(int row, int role) const
{
    return role == ItemRole ? QVariant(discount_text::item(m_rows.at(row))) : QVariant();
}

} // namespace velto
