#pragma once

#include "api_service.h"
#include "lab.h"
#include "lab_availability.h"
#include "lab_panel_doctor.h"
#include "lab_payout_config.h"
#include "search_response.h"
#include "shared_records.h"

namespace velto {

class AppConfig;

// Client of the lab services: the labs and their document types ("lab"), a lab's
// payout account ("labPayout"), its operational status ("labAvailability") and its
// panel doctors ("panelDoctor"). Build one per call (the status card keeps one).
//
// A missing registry entry reads "null" in the URL and the request still goes out (it
// fails as the server answers), except createLab, which fails with an ApiError first.
class LabApi
{
public:
    explicit LabApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    // Rows are read as Lab by the caller.
    QFuture<ApiResponse<SearchResponse>> getLabs(const Json &search) const;
    QFuture<ApiResponse<Lab>> getLab(const QString &labId) const;
    QFuture<ApiResponse<Lab>> createLab(const Json &lab) const;
    QFuture<ApiResponse<Lab>> updateLab(const QString &labId, const Json &lab) const;
    QFuture<QList<DocumentType>> getDocumentTypes() const;

    QFuture<ApiResponse<LabPayoutConfig>> getPayoutConfig(const QString &labId) const;
    QFuture<ApiResponse<LabPayoutConfig>> createOrUpdatePayoutConfig(const QString &labId,
                                                                     const LabPayoutUpdateRequest &request) const;
    QFuture<ApiResponse<LabPayoutConfig>> deletePayoutConfig(const QString &labId, qint64 configId) const;

    QFuture<ApiResponse<LabAvailabilityResponse>> getAvailability(const QString &labId) const;
    QFuture<ApiResponse<LabAvailabilityResponse>> updateAvailability(const QString &labId,
                                                                     const LabAvailabilityUpdateRequest &request) const;

    QFuture<QList<LabPanelDoctor>> getLabPanelDoctors(const QString &labId) const;
    // The lab id and the keyword travel as query values: whatever the user types stays
    // inside "keyword".
    QFuture<QList<LabPanelDoctor>> searchLabPanelDoctors(const QString &labId, const QString &keyword) const;
    QFuture<ApiResponse<LabPanelDoctor>> createLabPanelDoctor(const Json &doctor) const;
    QFuture<ApiResponse<LabPanelDoctor>> updateLabPanelDoctor(const QString &doctorId, const Json &doctor) const;
    QFuture<ApiResponse<Json>> hardDeleteLabPanelDoctor(const QString &doctorId) const;

private:
    // The registry's sub-path (or the service base when subKey is empty), then each
    // segment after a "/", percent-encoded.
    QString path(const char *service, const char *subKey, std::initializer_list<QString> segments = {}) const;

    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto
