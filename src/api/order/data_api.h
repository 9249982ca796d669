#pragma once

#include "api_service.h"
#include "shared_records.h"

namespace velto {

class AppConfig;

// Named option sets for the order filters and the catalogue forms. Both fail with
// ApiError("Error fetching data") on any failure.
class DataApi
{
public:
    explicit DataApi(ApiService service = ApiService(), AppConfig *config = nullptr);
    // GET <orderConfig options>/labOrder
    QFuture<QList<OptionCollection>> getOrderOptions() const;
    // GET <catalog>/data/options/labTest
    QFuture<QList<OptionCollection>> getCatalogOptions() const;

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto
