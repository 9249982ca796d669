#pragma once

#include "access_descriptor.h"

#include <QFuture>
#include <QHash>
#include <QObject>
#include <QVariantMap>

#include <optional>

namespace velto {

class AppConfig;

// What the backend grants the signed-in user to reach: the global descriptor (used for
// the landing route and the shell's destinations) and one descriptor per entity.
// Fetches are made on first ask and shared while in flight; failures become none.
class AccessProvider : public QObject
{
    Q_OBJECT
    // The global descriptor for display (empty while none is held).
    Q_PROPERTY(QVariantMap descriptor READ descriptorMap NOTIFY descriptorChanged)

public:
    using Value = std::optional<AccessDescriptor>;

    explicit AccessProvider(AppConfig *config = nullptr, QObject *parent = nullptr);

    // The global descriptor, or none unless it has at least one navigation item.
    QFuture<Value> descriptor();
    // Drops the held descriptor; the next descriptor() fetches again.
    void invalidateDescriptor();
    // The descriptor of one entity (kept once fetched), with or without navigation.
    QFuture<Value> context(const QString &entity, const QString &entityId);
    // Sign-out: forgets everything, so the next user never sees this user's navigation.
    void clear();

    // The last fetched global value, without fetching.
    const Value &current() const { return m_current; }
    QVariantMap descriptorMap() const;

signals:
    void descriptorChanged();

private:
    AppConfig *m_config;
    std::optional<QFuture<Value>> m_descriptor;
    Value m_current;
    QHash<QPair<QString, QString>, QFuture<Value>> m_contexts;
    // Answers of a fetch made before clear() or invalidateDescriptor() change nothing: the
    // last started fetch wins.
    quint64 m_generation = 0;
};

} // namespace velto
