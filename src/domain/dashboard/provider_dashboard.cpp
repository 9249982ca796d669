/*
 * Turns the provider's home dashboard between JSON and records, and gives it text, variant and
 * hash forms. Each record names its JSON keys once in fields(), and the shared helpers work from
 * that list. ProviderDashboardData writes its functions out by hand because its fromJson also
 * accepts null and, after the fields are read, counts the lists straight from the JSON.
 */
#include "provider_dashboard.h"
#include "dashboard_read.h"

namespace velto {

using detail::Json;
namespace rd = dashboard_read;

// Tries each wire text exactly, so "pharmacy" gives pharmacy while "PHARMACY" or an empty text
// matches nothing and falls through to lab.
BusinessKind BusinessKindExt::fromJson(const QString &text)
{
    for (const auto &v : enumValues<BusinessKind>()) {
        // A string_view promises no terminating zero, so its length is passed along.
        if (text == QLatin1String(v.wire.data(), qsizetype(v.wire.size())))
            return v.value;
    }
    return BusinessKind::lab;
}

QString BusinessKindExt::text(BusinessKind kind)
{
    const auto name = enumName(kind);
    return QStringLiteral("BusinessKind.") + QLatin1String(name.data(), qsizetype(name.size()));
}

namespace {

// The leniency covers unknown texts only: an absent or null kind throws instead of becoming a lab.
BusinessKind readKind(const Json *v)
{
    if (!v || v->is_null())
        throw ReadError("a required value is absent or null");
    return BusinessKindExt::fromJson(detail::Codec<QString>::read(*v));
}

} // namespace

auto ProviderKpiStat::fields()
{
    using T = ProviderKpiStat;
    // readWith replaces the reader for that one key; a KPI's trend is optional, unlike the plain
    // double in ProviderBusiness.
    return std::tuple{field(&T::label, "label"),       field(&T::value, "value"),
                      field(&T::subLabel, "subLabel"), field(&T::trend, "trend").readWith(&rd::optionalFraction),
                      field(&T::iconName, "iconName"), field(&T::colorToken, "colorToken")};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(ProviderKpiStat)

auto PipelineStage::fields()
{
    using T = PipelineStage;
    return std::tuple{field(&T::label, "label"), field(&T::count, "count").readWith(&rd::requiredInteger),
                      field(&T::colorToken, "colorToken"), field(&T::route, "route")};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(PipelineStage)

auto ProviderBusiness::fields()
{
    using T = ProviderBusiness;
    return std::tuple{field(&T::id, "id"),
                      field(&T::name, "name"),
                      field(&T::kind, "kind").readWith(&readKind),
                      field(&T::status, "status"),
                      field(&T::orders, "orders").readWith(&rd::requiredInteger),
                      field(&T::revenue, "revenue"),
                      field(&T::trend, "trend").readWith(&rd::requiredFraction),
                      field(&T::statusColorToken, "statusColorToken")};
}
VELTO_DEFINE_SPARSE_DASHBOARD_RECORD(ProviderBusiness)

auto ProviderDashboardData::fields()
{
    using T = ProviderDashboardData;
    // The five Total members are not listed here, so whatever is built from this list does not
    // cover them.
    return std::tuple{field(&T::providerName, "providerName"),
                      field(&T::kpis, "kpis").readWith(&rd::optionalKept<ProviderKpiStat>),
                      field(&T::labPipeline, "labPipeline").readWith(&rd::optionalKept<PipelineStage>),
                      field(&T::pharmacyPipeline, "pharmacyPipeline").readWith(&rd::optionalKept<PipelineStage>),
                      field(&T::clinicPipeline, "clinicPipeline").readWith(&rd::optionalKept<PipelineStage>),
                      field(&T::businesses, "businesses").readWith(&rd::optionalKept<ProviderBusiness>),
                      field(&T::totalPipelineOrders, "totalPipelineOrders")};
}
// Given no object at all, every field is absent.
ProviderDashboardData ProviderDashboardData::fromJson(const Json &json)
{
    // The totals stay 0 in this case.
    if (json.is_null())
        return ProviderDashboardData{};
    ProviderDashboardData out = detail::readRecord<ProviderDashboardData>(json);
    // These counts come from the JSON, not from the lists just read. Each key must match its
    // spelling in fields(), and a throw from readRecord leaves before any count is made.
    out.kpisTotal = rd::totalOf(json, "kpis");
    out.labPipelineTotal = rd::totalOf(json, "labPipeline");
    out.pharmacyPipelineTotal = rd::totalOf(json, "pharmacyPipeline");
    out.clinicPipelineTotal = rd::totalOf(json, "clinicPipeline");
    out.businessesTotal = rd::totalOf(json, "businesses");
    return out;
}
nlohmann::ordered_json ProviderDashboardData::toJson() const
{
    return rd::writeSparse(*this);
}
void ProviderDashboardData::appendJsonText(std::string &out) const
{
    // Both text forms go through toJson(), so they cannot differ from the tree it builds.
    out += toJson().dump();
}
std::string ProviderDashboardData::toJsonText() const
{
    return toJson().dump();
}
QString ProviderDashboardData::toString() const
{
    return detail::textRecord(*this);
}
QVariantMap ProviderDashboardData::toVariantMap() const
{
    return detail::variantRecord(*this);
}
size_t ProviderDashboardData::hashValue(size_t seed) const noexcept
{
    return detail::hashRecord(*this, seed);
}

} // namespace velto
