#pragma once

#include "api_service.h"
#include "shared_records.h"

namespace velto {

class AppConfig;

// Stored files (registry service "file"): upload and base64 content.
class FileApi
{
public:
    explicit FileApi(ApiService service = ApiService(), AppConfig *config = nullptr);

    // Multipart POST to <upload>. Without that registry entry nothing is sent and the
    // future fails with ApiError(notConfigured). An answer with a "data" member is an
    // envelope ("success": false is a failure), any other body is the File itself.
    QFuture<ApiResponse<File>> upload(const MultipartForm &form) const;
    QFuture<ApiResponse<FileBase64>> getFileBase64(const QString &fileId) const;

    static const QString notConfigured; // "File upload endpoint not configured"

private:
    ApiService m_service;
    AppConfig *m_config;
};

} // namespace velto
