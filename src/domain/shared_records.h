#pragma once

// Small records that several records, clients and screens share.

#include "option.h"
#include "record_fwd.h"

namespace velto {

// A geographic point.
struct Location
{
    std::optional<double> altitude;
    double latitude = 0;
    double longitude = 0;

    VELTO_RECORD(Location);
};

// One reported position of a tracked field worker.
struct LiveLocation
{
    std::optional<double> altitude;
    double latitude = 0;
    double longitude = 0;
    std::optional<double> accuracy;
    std::optional<double> altitudeAccuracy;
    std::optional<double> heading;
    std::optional<double> speed;
    std::optional<double> timestamp; // a number as sent, not a date-time

    VELTO_RECORD(LiveLocation);
};

// Metadata of a stored file.
struct File
{
    QString id;
    QString mime;
    QString name;
    QString path;
    std::optional<QString> provider;
    std::optional<QString> url;
    QString ext;
    qint64 size = 0;
    std::optional<QList<QString>> formats;
    std::optional<qint64> width;
    std::optional<qint64> height;

    VELTO_RECORD(File);
};

// A stored file's content in standard base64.
struct FileBase64
{
    QString mimeType;
    QString base64;

    VELTO_RECORD(FileBase64);
};

// One document attached to a lab.
struct Document
{
    std::optional<qint64> id;
    std::optional<QString> documentType; // the slug of its DocumentType
    std::optional<QString> documentLabel;
    QString fileId;
    std::optional<QString> fileName;
    bool verified = false;

    VELTO_RECORD(Document);
};

// A kind of document that a lab may or must upload.
struct DocumentType
{
    QString title;
    QString slug;
    bool mandatory = false;

    VELTO_RECORD(DocumentType);
};

// A postal address.
struct Address
{
    QString address1;
    std::optional<QString> address2;
    std::optional<QString> city;
    QString state;
    QString country;
    QString pinCode;

    VELTO_RECORD(Address);
};

// A named set of selectable options.
struct OptionCollection
{
    QString name;
    QList<Option> options;

    VELTO_RECORD(OptionCollection);
};

// A generated invoice or receipt.
struct Invoice
{
    QString id;
    QString entity;
    QString entityId;
    File file;

    VELTO_RECORD(Invoice);
};

// The ticket that the support desk created; its times are texts as the desk sends them.
struct SupportTicketResponse
{
    std::optional<QString> id;
    std::optional<QString> ticketNumber;
    std::optional<QString> subject;
    std::optional<QString> status;
    std::optional<QString> priority;
    std::optional<QString> departmentId;
    std::optional<QString> webUrl;
    std::optional<QString> createdTime;
    std::optional<QString> modifiedTime;

    VELTO_RECORD(SupportTicketResponse);
};

} // namespace velto
