#pragma once

// The provider's home dashboard: the backend composes every text, colour token, icon
// name and route; the screen only lays them out.

#include "dashboard_lists.h"
#include "enum_traits.h"
#include "record_fwd.h"

namespace velto {

// Read leniently: a text that names no kind exactly (upper case included) is a lab.
enum class BusinessKind {
    lab,
    pharmacy,
    clinic,
};

template <>
struct EnumTraits<BusinessKind>
{
    static constexpr std::string_view typeName = "BusinessKind";
    static constexpr std::array<EnumValue<BusinessKind>, 3> values{{
        {BusinessKind::lab, "lab", "lab"},
        {BusinessKind::pharmacy, "pharmacy", "pharmacy"},
        {BusinessKind::clinic, "clinic", "clinic"},
    }};
};

struct BusinessKindExt
{
    static BusinessKind fromJson(const QString &text);
    // "BusinessKind.lab" and so on.
    static QString text(BusinessKind kind);
};

struct ProviderKpiStat
{
    QString label;
    QString value; // already formatted by the backend
    QString subLabel;
    std::optional<double> trend; // percent; the backend writes it with a fraction
    QString iconName;
    QString colorToken;
    VELTO_RECORD(ProviderKpiStat);
};

struct PipelineStage
{
    QString label;
    qint64 count = 0;
    QString colorToken;
    QString route; // "" for none
    VELTO_RECORD(PipelineStage);
};

struct ProviderBusiness
{
    QString id;
    QString name;
    BusinessKind kind = BusinessKind::lab;
    QString status;
    qint64 orders = 0;
    QString revenue; // already formatted
    double trend = 0;
    QString statusColorToken;
    VELTO_RECORD(ProviderBusiness);
};

struct ProviderDashboardData
{
    std::optional<QString> providerName;
    std::optional<QList<ProviderKpiStat>> kpis;
    std::optional<QList<PipelineStage>> labPipeline;
    std::optional<QList<PipelineStage>> pharmacyPipeline;
    std::optional<QList<PipelineStage>> clinicPipeline;
    std::optional<QList<ProviderBusiness>> businesses;
    std::optional<qint64> totalPipelineOrders; // any number, the fraction dropped
    VELTO_RECORD(ProviderDashboardData);
    qsizetype kpisTotal = 0;             // see dashboard_lists.h
    qsizetype labPipelineTotal = 0;      // see dashboard_lists.h
    qsizetype pharmacyPipelineTotal = 0; // see dashboard_lists.h
    qsizetype clinicPipelineTotal = 0;   // see dashboard_lists.h
    qsizetype businessesTotal = 0;       // see dashboard_lists.h
};

} // namespace velto
