// The demo's account flows: registration, security codes (printed on the console in
// place of an e-mail or SMS), verification and password reset, over a small in-memory
// account list. The demo session's accounts are on that list too, so that they can
// reset or change their password; their sign-in records still come from the demo
// session, with the status kept here.
#include "demo_data.h"
#include "demo_wire.h"

#include "stub_backend.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSet>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>

namespace velto::test {

namespace {

using Json = nlohmann::ordered_json;

// One entry of the demo's account list. The id ties it to its pending codes and to the
// verified-reset set, so it must be unique and never empty. The handlers compare passwords as
// plain text.
struct Account
{
    QString id;
    QString firstName;
    QString lastName;
    QString email;
    QString phone; // ten digits, no country code
    QString companyName;
    QString password;
    // Starts as PENDING_VERIFICATION for a registered account and becomes ACTIVE once no SIGNUP
    // code is left pending for it.
    QString status;
    bool fromDemoSession = false; // its sign-in record is the demo session's
};

// One security code waiting to be entered, looked up by user, mode and type together. It leaves
// the list when the code is verified or when a new password reset replaces it.
struct Pending
{
    qint64 id = 0;
    QString userId;
    QString mode; // "EMAIL" or "MOBILE"
    QString type; // "SIGNUP" or "PASSWORD_RESET"
    QString code;
    // Counts down on each wrong code. After three wrong ones it is 0, and from then on even the
    // right code is refused. A resend does not put it back.
    int remainingAttempt = 3;
    // Counts resends only: the first code, sent by addPending, does not use one up.
    int remainingResendAttempt = 3;
};

// The data the handlers share. byId, byPrincipal and find hand out pointers into the lists, so
// such a pointer must not be used after its list has grown or lost an entry.
struct State
{
    QList<Account> accounts;
    QList<Pending> pending;
    // Users whose PASSWORD_RESET code was verified: only they may set a password
    // without a session, once.
    QSet<QString> resetVerified;
    qint64 nextVerificationId = 101;
    int nextUser = 1;

    // Answers null for an unknown id. An empty id, which is what a missing field or an unreadable
    // token turns into, matches nobody, because the accounts are all given an id.
    Account *byId(const QString &id)
    {
        for (Account &a : accounts)
            if (a.id == id)
                return &a;
        return nullptr;
    }
    // Any mode other than "EMAIL", an empty one included, is looked up as a phone number. Emails
    // match whatever their case; phone numbers must match exactly, without a country code.
    Account *byPrincipal(const QString &mode, const QString &principal)
    {
        for (Account &a : accounts) {
            if (mode == QLatin1String("EMAIL") ? a.email.compare(principal, Qt::CaseInsensitive) == 0
                                               : a.phone == principal)
                return &a;
        }
        return nullptr;
    }
    // Answers the first match, so a user should have at most one entry per mode and type. The
    // password reset removes its old entries for this reason.
    Pending *find(const QString &userId, const QString &mode, const QString &type)
    {
        for (Pending &p : pending)
            if (p.userId == userId && p.mode == mode && p.type == type)
                return &p;
        return nullptr;
    }
};

using demo::envelope;

// A refusal travels in the envelope with success false and no data. No HTTP status is passed here,
// unlike the 401 for a missing session.
StubReply refuse(const QString &message)
{
    return StubReply::json(envelope(nullptr, false, message.toStdString()));
}

// Parses without exceptions: a malformed body, or one that is not an object, becomes an empty
// object. The handlers then see missing fields and refuse the request in the ordinary way.
Json parse(const RecordedRequest &r)
{
    Json body = Json::parse(r.body.toStdString(), nullptr, false);
    return body.is_object() ? body : Json::object();
}

// A missing, null or non-string field reads as empty. A code sent as the number 123456 instead of
// the string "123456" therefore does not match.
QString text(const Json &body, const char *key)
{
    const auto it = body.find(key);
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// Draws from 0 to 999999 and pads with zeros to six digits, so 42 becomes "000042". The code is
// kept as text because those leading zeros count in the comparison.
QString newCode()
{
    return QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0'));
}

// Stands in for the e-mail or SMS the backend would send.
void deliver(const Account &account, const Pending &p)
{
    const QString to = p.mode == QLatin1String("EMAIL") ? account.email : account.phone;
    qInfo().noquote() << QStringLiteral("Demo: security code %1 sent to %2 (%3)").arg(p.code, to, p.type);
}

// Creates the entry with full counters and announces its code at once. The returned reference
// points into the pending list and holds only until that list changes.
Pending &addPending(State &state, const Account &account, const QString &mode, const QString &type)
{
    Pending p;
    p.id = state.nextVerificationId++;
    p.userId = account.id;
    p.mode = mode;
    p.type = type;
    p.code = newCode();
    state.pending.append(p);
    deliver(account, state.pending.last());
    return state.pending.last();
}

// The app's view of a pending entry. The code itself is left out, and attemptExceeded turns true
// when the wrong-code counter reaches 0.
Json verificationJson(const Pending &p)
{
    const bool email = p.mode == QLatin1String("EMAIL");
    const bool signup = p.type == QLatin1String("SIGNUP");
    return Json{
        {"id", p.id},
        {"verificationMode", {{"label", email ? "Email" : "Mobile"}, {"value", p.mode.toStdString()}}},
        {"verificationType", {{"label", signup ? "Sign-up" : "Password reset"}, {"value", p.type.toStdString()}}},
        {"editable", false},
        {"attemptExceeded", p.remainingAttempt <= 0},
        {"nextAttempt", nullptr},
        {"remainingAttempt", p.remainingAttempt},
        {"remainingResendAttempt", p.remainingResendAttempt}};
}

// An unsigned token carrying the user id and an expiry eight hours ahead.
QByteArray accountToken(const QString &userId)
{
    // Token parts use the URL alphabet of Base64 without padding, as JWT asks, so that the dots
    // are the only separators.
    const auto part = [](const QByteArray &t) {
        return t.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
    };
    const Json payload = {{"sub", userId.toStdString()}, {"exp", QDateTime::currentSecsSinceEpoch() + 8 * 3600}};
    return part(R"({"alg":"none","typ":"JWT"})") + '.' + part(QByteArray::fromStdString(payload.dump())) + '.' +
           part("demo");
}

// The user id ("sub") of the bearer token, or empty.
QString bearerSubject(const RecordedRequest &r)
{
    const QByteArray auth = r.header("Authorization");
    if (!auth.startsWith("Bearer "))
        return QString();
    // Skips the seven characters of "Bearer " and expects header, payload and signature; the
    // payload is the middle part.
    const QList<QByteArray> parts = auth.mid(7).split('.');
    if (parts.size() != 3)
        return QString();
    // Parsed without exceptions, so a payload that is not JSON gives an empty subject, which byId
    // then answers with null.
    const Json payload = Json::parse(QByteArray::fromBase64(parts[1], QByteArray::Base64UrlEncoding).toStdString(),
                                     nullptr, false);
    return payload.is_object() ? text(payload, "sub") : QString();
}

// The sign-in answer for accounts registered here; those of the demo session get theirs from the
// earlier handler. The country code is put before the stored ten digits, and an empty last name
// adds no trailing space.
Json loginRecord(const Account &a)
{
    return Json{{"token", accountToken(a.id).toStdString()},
                {"type", "Bearer"},
                {"refreshToken", ("demo-refresh-" + a.id).toStdString()},
                {"id", a.id.toStdString()},
                {"name", (a.firstName + (a.lastName.isEmpty() ? QString() : u' ' + a.lastName)).toStdString()},
                {"email", a.email.toStdString()},
                {"phone", ("+91" + a.phone).toStdString()},
                {"authorities", nullptr},
                {"capabilities", Json::array()},
                {"roles", {"LAB_ADMIN"}},
                {"entity", "LAB"},
                {"entityId", "LAB-001"},
                {"status", a.status.toStdString()},
                {"layout", nullptr}};
}

} // namespace

// Must run after the demo session has registered its sign-in handler, because that handler is
// fetched and wrapped here.
void installDemoAccount(StubBackend &backend)
{
    // Each handler captures this pointer by value, so the state lives as long as the handlers do
    // and a change made by one is seen by the others.
    auto state = std::make_shared<State>();
    // The demo session's accounts, so that they can reset or change their password; the
    // one that waits for verification has its two sign-up codes pending.
    const auto seed = [&](const char *email, const char *id, const char *first, const char *last, const char *phone,
                          const char *status) {
        state->accounts.append(Account{QString::fromLatin1(id), QString::fromLatin1(first), QString::fromLatin1(last),
                                       QString::fromLatin1(email), QString::fromLatin1(phone), QString(),
                                       QString::fromLatin1(kDemoPassword), QString::fromLatin1(status), true});
    };
    seed(kDemoUserName, "u-admin", "Asha", "Rao", "9800000001", "ACTIVE");
    seed(kDemoProviderUserName, "u-provider", "Vikram", "Mehta", "9800000002", "ACTIVE");
    seed(kDemoPendingUserName, "u-pending", "Neha", "Kapoor", "9800000003", "PENDING_VERIFICATION");
    // The last account is the pending one only because it was seeded last; a seed added after it
    // would receive these codes instead.
    addPending(*state, state->accounts.last(), QStringLiteral("EMAIL"), QStringLiteral("SIGNUP"));
    addPending(*state, state->accounts.last(), QStringLiteral("MOBILE"), QStringLiteral("SIGNUP"));

    // Sign-in: the accounts on the list answer here; everything else goes on to the
    // handler registered before (the demo session's).
    const QString signinPath = QStringLiteral("/user/auth/v1/signin");
    // Fetched before the new handler takes over the same path. It may be empty, which the new
    // handler checks before each call.
    StubHandler previous = backend.handler("POST", signinPath);
    backend.on("POST", signinPath, [state, previous](const RecordedRequest &r) {
        Json body = parse(r);
        const Account *account = state->byPrincipal(QStringLiteral("EMAIL"), text(body, "username"));
        if (!account)
            return previous ? previous(r) : refuse(QStringLiteral("Invalid username or password"));
        // Compared with the list's password, so a changed password counts for the demo session's
        // accounts too.
        if (text(body, "password") != account->password)
            return refuse(QStringLiteral("Invalid username or password"));
        // An account still waiting for verification gets its record as well; its status tells the
        // app so.
        if (!account->fromDemoSession)
            return StubReply::json(envelope(loginRecord(*account)));
        if (!previous)
            return refuse(QStringLiteral("Invalid username or password"));
        // The demo session knows this account by its first password and its first status.
        RecordedRequest forwarded = r;
        // After a change from the first password to "abc", the user signs in with "abc", which has
        // passed the check above, while the demo session still receives the password it knows.
        body["password"] = kDemoPassword;
        forwarded.body = QByteArray::fromStdString(body.dump());
        StubReply reply = previous(forwarded);
        Json answer = Json::parse(reply.body.toStdString(), nullptr, false);
        // Only an answer with a data object has its status replaced; a refusal or an unreadable
        // body goes back as it came.
        if (answer.is_object() && answer.contains("data") && answer["data"].is_object()) {
            answer["data"]["status"] = account->status.toStdString();
            reply.body = QByteArray::fromStdString(answer.dump());
        }
        return reply;
    });

    backend.on("POST", QStringLiteral("/user/v1/register/provider"), [state](const RecordedRequest &r) {
        const Json body = parse(r);
        Account a;
        a.firstName = text(body, "firstName").trimmed();
        a.lastName = text(body, "lastName").trimmed();
        a.email = text(body, "email").trimmed();
        a.phone = text(body, "phone").trimmed();
        a.companyName = text(body, "companyName").trimmed();
        // Not trimmed, unlike the other fields, because sign-in compares the password exactly as
        // typed.
        a.password = text(body, "password");
        if (a.firstName.isEmpty() || a.email.isEmpty() || a.phone.isEmpty() || a.password.isEmpty())
            return refuse(QStringLiteral("First name, email, phone and password are required"));
        if (state->byPrincipal(QStringLiteral("EMAIL"), a.email))
            return refuse(QStringLiteral("An account with this email already exists"));
        if (state->byPrincipal(QStringLiteral("MOBILE"), a.phone))
            return refuse(QStringLiteral("An account with this phone number already exists"));
        // The number is taken after the checks, so a refused registration uses none up. The first
        // new account is "u-new-1".
        a.id = QStringLiteral("u-new-%1").arg(state->nextUser++);
        a.status = QStringLiteral("PENDING_VERIFICATION");
        state->accounts.append(a);
        // Both codes must be verified before the account becomes ACTIVE.
        addPending(*state, a, QStringLiteral("EMAIL"), QStringLiteral("SIGNUP"));
        addPending(*state, a, QStringLiteral("MOBILE"), QStringLiteral("SIGNUP"));
        const Json user = {{"id", a.id.toStdString()},
                           {"firstName", a.firstName.toStdString()},
                           {"lastName", a.lastName.toStdString()},
                           {"email", a.email.toStdString()},
                           {"phone", a.phone.toStdString()},
                           {"status", a.status.toStdString()},
                           {"roles", {"LAB_ADMIN"}}};
        return StubReply::json(envelope(user, true, "Account created successfully"));
    });

    backend.on("GET", QStringLiteral("/user/auth/v1/pending-verifications"), [state](const RecordedRequest &r) {
        const QString userId = r.query.queryItemValue(QStringLiteral("userId"), QUrl::FullyDecoded);
        const QString type = r.query.queryItemValue(QStringLiteral("verificationType"), QUrl::FullyDecoded);
        Json list = Json::array();
        // Without a userId the list stays empty. The answer is a bare array, not wrapped in the
        // envelope.
        for (const Pending &p : std::as_const(state->pending))
            if (!userId.isEmpty() && p.userId == userId && p.type == type)
                list.push_back(verificationJson(p));
        return StubReply::json(QByteArray::fromStdString(list.dump()));
    });

    backend.on("POST", QStringLiteral("/user/auth/v1/send-security-code"), [state](const RecordedRequest &r) {
        const Json body = parse(r);
        Pending *p = state->find(text(body, "userId"), text(body, "verificationMode"), text(body, "verificationType"));
        const Account *account = p ? state->byId(p->userId) : nullptr;
        if (!p || !account)
            return refuse(QStringLiteral("No verification is pending"));
        if (p->remainingResendAttempt <= 0)
            return refuse(QStringLiteral("No resend attempts left"));
        // The new code replaces the old one, which stops working at once. Three resends bring the
        // counter from 3 to 0, and the fourth request is refused.
        --p->remainingResendAttempt;
        p->code = newCode();
        deliver(*account, *p);
        return StubReply::json(envelope(nullptr, true, "Security code sent"));
    });

    backend.on("POST", QStringLiteral("/user/auth/v1/verify-security-code"), [state](const RecordedRequest &r) {
        const Json body = parse(r);
        const QString userId = text(body, "userId");
        const QString type = text(body, "verificationType");
        Pending *p = state->find(userId, text(body, "verificationMode"), type);
        if (!p)
            return refuse(QStringLiteral("No verification is pending"));
        // Checked before the code is compared, so that a used-up entry cannot be verified any
        // more.
        if (p->remainingAttempt <= 0)
            return refuse(QStringLiteral("Too many attempts. Please try again later"));
        if (text(body, "code") != p->code) {
            --p->remainingAttempt;
            return refuse(QStringLiteral("Invalid security code"));
        }
        // The id is copied into the predicate because p points into the list being changed. After
        // this line p must not be used, which is why userId and type were read into their own
        // variables.
        state->pending.removeIf([id = p->id](const Pending &q) { return q.id == id; });
        if (type == QLatin1String("PASSWORD_RESET")) {
            state->resetVerified.insert(userId);
        } else if (Account *a = state->byId(userId);
                   a && !std::any_of(state->pending.cbegin(), state->pending.cend(),
                                     [&](const Pending &q) { return q.userId == userId && q.type == type; })) {
            // Reached when no other code of this type is pending: after the EMAIL code alone the
            // MOBILE one is still listed and the status stays, and the second code makes the
            // account active.
            a->status = QStringLiteral("ACTIVE");
        }
        return StubReply::json(envelope(nullptr, true, "Verified successfully"));
    });

    backend.on("POST", QStringLiteral("/user/auth/v1/validate-principle"), [state](const RecordedRequest &r) {
        const Json body = parse(r);
        const QString mode = text(body, "verificationMode");
        Account *a = state->byPrincipal(mode, text(body, "principle").trimmed());
        if (!a)
            return refuse(mode == QLatin1String("EMAIL") ? QStringLiteral("No account found with this email")
                                                         : QStringLiteral("No account found with this mobile number"));
        // A new reset starts over: earlier codes and an earlier verified step are void.
        const QString type = QStringLiteral("PASSWORD_RESET");
        // Removes the reset codes of both modes before the new one is added; otherwise find could
        // return an old entry with an outdated code and used-up counters.
        state->pending.removeIf([&](const Pending &q) { return q.userId == a->id && q.type == type; });
        state->resetVerified.remove(a->id);
        addPending(*state, *a, mode, type);
        // The data is the user id, which the verify and update-password calls expect as userId.
        return StubReply::json(envelope(a->id.toStdString(), true, "Verification code sent"));
    });

    // The unauthenticated form names the user and carries no code ("otp": null), so it is
    // only honoured once that user's PASSWORD_RESET code has been verified.
    backend.on("POST", QStringLiteral("/user/auth/v1/update-password"), [state](const RecordedRequest &r) {
        const Json body = parse(r);
        const QString userId = text(body, "userId");
        const QString password = text(body, "password");
        Account *a = state->byId(userId);
        if (!a || !state->resetVerified.contains(userId))
            return refuse(QStringLiteral("Verify the security code before setting a new password"));
        // Checked before the verified mark is removed, so an empty password does not cost the user
        // the verified step.
        if (password.isEmpty())
            return refuse(QStringLiteral("Password is required"));
        a->password = password;
        state->resetVerified.remove(userId);
        return StubReply::json(envelope(nullptr, true, "Password updated successfully"));
    });

    backend.on("POST", QStringLiteral("/user/auth/v1/update-password-authenticated"),
               [state](const RecordedRequest &r) {
                   // The account comes from the token and not from the body; a missing or
                   // unreadable token gives an empty id and so a 401.
                   Account *a = state->byId(bearerSubject(r));
                   if (!a)
                       return StubReply::json(envelope(nullptr, false, "Unauthorized"), 401);
                   const QString password = text(parse(r), "password");
                   if (password.isEmpty())
                       return refuse(QStringLiteral("Password is required"));
                   a->password = password;
                   return StubReply::json(envelope(nullptr, true, "Password updated successfully"));
               });
}

} // namespace velto::test
