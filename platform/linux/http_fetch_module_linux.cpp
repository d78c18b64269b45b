// The Linux fetch over Qt Network, built as a module of its own that the programs load when they
// first fetch (platform/linux/http_fetch_linux.cpp): Qt Network and the libraries it brings are
// then not loaded at every start. It runs its own event loop, so it works in a program without
// one (the terminal calendar, which then gets a Qt core application for the call's duration) and
// on a worker thread of the desktop program.
#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>

#include <memory>

#include "platform/http_fetch.hpp"
#include "platform/linux/http_fetch_module_linux.hpp"

namespace qelmora::platform {
namespace {

// Qt's network classes need a core application object. A program that has none (the terminal
// calendar) gets one while the request runs.
std::unique_ptr<QCoreApplication> ApplicationIfNone() {
    if (QCoreApplication::instance() != nullptr) return nullptr;
    static int argc = 1;
    static char name[] = "qelmora";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

// How often a request looks whether the program abandoned it.
constexpr int kAbandonCheckMilliseconds = 50;

struct Transfer {
    QByteArray body;
    bool tooLarge = false;
    bool timedOut = false;
    bool cancelled = false;
};

FetchFailure FailureOf(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::UnknownNetworkError:
        case QNetworkReply::ProxyConnectionRefusedError:
        case QNetworkReply::ProxyConnectionClosedError:
        case QNetworkReply::ProxyNotFoundError:
            return FetchFailure::NoConnection;
        case QNetworkReply::HostNotFoundError: return FetchFailure::NameNotFound;
        case QNetworkReply::SslHandshakeFailedError: return FetchFailure::CertificateRefused;
        case QNetworkReply::InsecureRedirectError:
        case QNetworkReply::TooManyRedirectsError:
            return FetchFailure::RedirectRefused;
        default: return FetchFailure::Other;
    }
}

bool IsRedirectStatus(int status) { return status >= 300 && status < 400; }

FetchResult ResultOf(QNetworkReply& reply, Transfer& transfer) {
    FetchResult result;
    result.status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (transfer.cancelled) {
        result.outcome = FetchOutcome::Cancelled;
    } else if (transfer.tooLarge) {
        result.outcome = FetchOutcome::TooLarge;
    } else if (transfer.timedOut) {
        result.outcome = FetchOutcome::TimedOut;
    } else if (IsRedirectStatus(result.status)) {
        // A redirect that was not followed: refused as insecure, one too many, or without a
        // place to go.
        result.outcome = FetchOutcome::Failed;
        result.failure = FetchFailure::RedirectRefused;
        result.reason = reply.errorString().toStdString();
    } else if (result.status != 0 && result.status != 200) {
        result.outcome = FetchOutcome::HttpError;
    } else if (reply.error() != QNetworkReply::NoError) {
        result.outcome = FetchOutcome::Failed;
        result.failure = FailureOf(reply.error());
        result.reason = reply.errorString().toStdString();
    } else if (result.status != 200) {
        result.outcome = FetchOutcome::Failed;
        result.reason = "no HTTP status";
    } else {
        result.outcome = FetchOutcome::Fetched;
        result.body = transfer.body.toStdString();
    }
    return result;
}

}  // namespace

namespace {

// The request itself; the loader has checked the URL. abandoned tells whether the program has
// abandoned its requests (the flag lives in the program, not in this module).
FetchResult Get(const std::string& url, const FetchLimits& limits, bool (*abandoned)()) {
    if (abandoned()) return {FetchOutcome::Cancelled, 0, {}, {}, {}};
    const std::unique_ptr<QCoreApplication> application = ApplicationIfNone();

    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QString::fromStdString(url), QUrl::StrictMode));
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(static_cast<int>(limits.timeout.count()));
    const std::unique_ptr<QNetworkReply> reply(manager.get(request));

    Transfer transfer;
    const auto cap = static_cast<qint64>(limits.maxBytes);
    QObject::connect(reply.get(), &QNetworkReply::metaDataChanged, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > cap) {
            transfer.tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply.get(), &QNetworkReply::readyRead, [&] {
        transfer.body += reply->read(cap + 1 - transfer.body.size());
        if (transfer.body.size() > cap) {
            transfer.tooLarge = true;
            reply->abort();
        }
    });
    QEventLoop loop;
    QObject::connect(reply.get(), &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [&] {
        transfer.timedOut = true;
        reply->abort();
    });
    deadline.start(limits.timeout);
    QTimer abandonCheck;
    QObject::connect(&abandonCheck, &QTimer::timeout, [&] {
        if (!abandoned()) return;
        transfer.cancelled = true;
        reply->abort();
    });
    abandonCheck.start(kAbandonCheckMilliseconds);
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();
    abandonCheck.stop();
    if (transfer.cancelled) return {FetchOutcome::Cancelled, 0, {}, {}, {}};
    if (!transfer.tooLarge && !transfer.timedOut) {
        transfer.body += reply->read(cap + 1 - transfer.body.size());
        transfer.tooLarge = transfer.body.size() > cap;
    }
    // Qt's own transfer time-out ends a stalled transfer as an abort of its own.
    const auto error = reply->error();
    if ((error == QNetworkReply::OperationCanceledError || error == QNetworkReply::TimeoutError) && !transfer.tooLarge) {
        transfer.timedOut = true;
    }
    return ResultOf(*reply, transfer);
}

}  // namespace
}  // namespace qelmora::platform

extern "C" __attribute__((visibility("default"))) void qelmora_http_get(const std::string* url,
                                                                        const qelmora::platform::FetchLimits* limits,
                                                                        bool (*abandoned)(),
                                                                        qelmora::platform::FetchResult* result) {
    *result = qelmora::platform::Get(*url, *limits, abandoned);
}
