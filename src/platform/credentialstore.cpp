/*
 * Each store call builds a QtKeychain job for the service and key, then hands it to run. run waits
 * in a local event loop until the job finishes or the timeout fires. replyof turns a finished job
 * into a SecretReply: success, a missing entry, or any other error as unavailable with a reason.
 * When no answer comes in time, the reply keeps the preset timeout message.
 */
#include "credentialstore.h"

#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace mv {
namespace {

SecretReply replyof(QKeychain::Job *job)
{
    switch (job->error()) {
    case QKeychain::NoError: {
        const auto *reading = qobject_cast<QKeychain::ReadPasswordJob *>(job);
        // Only a read job carries a secret; a finished write or delete job gives Done with an
        // empty secret.
        return {SecretReply::Done, reading ? reading->textData() : QString(), {}};
    }
    case QKeychain::EntryNotFound:
        return {SecretReply::NotFound, {}, {}};
    default:
        return {SecretReply::Unavailable, {},
                job->errorString().isEmpty() ? QStringLiteral("the keyring refused the request")
                                             : job->errorString()};
    }
}

// Runs the job to its end or to the timeout. The job deletes itself when it ends,
// also when that is after the timeout.
SecretReply run(QKeychain::Job *job, std::chrono::milliseconds timeout)
{
    job->setAutoDelete(true);
    // With the insecure fallback off, QtKeychain does not store the secret in a plain settings
    // file when no keyring is available.
    job->setInsecureFallback(false);
    SecretReply reply{SecretReply::Unavailable, {},
                      QStringLiteral("the keyring did not answer within %1 ms").arg(timeout.count())};
    bool ended = false;
    QEventLoop loop;
    // The loop is the slot's context, so a finish that arrives after run has returned is
    // disconnected with the destroyed loop and touches no dangling reference.
    QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job *done) {
        reply = replyof(done);
        ended = true;
        loop.quit();
    });
    // The timer also uses the loop as its context, so a pending timeout is dropped together with
    // the loop.
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    job->start();
    // If the job already finished during start, the slot has run, and entering the loop would only
    // wait for the timeout.
    if (!ended)
        loop.exec();
    return reply;
}

} // namespace

CredentialStore::CredentialStore(QString service, std::chrono::milliseconds timeout)
    : service(std::move(service)), timeout(timeout)
{
}

SecretReply CredentialStore::read(const QString &key) const
{
    auto *job = new QKeychain::ReadPasswordJob(service);
    job->setKey(key);
    return run(job, timeout);
}

SecretReply CredentialStore::write(const QString &key, const QString &secret) const
{
    auto *job = new QKeychain::WritePasswordJob(service);
    job->setKey(key);
    job->setTextData(secret);
    return run(job, timeout);
}

SecretReply CredentialStore::remove(const QString &key) const
{
    auto *job = new QKeychain::DeletePasswordJob(service);
    job->setKey(key);
    return run(job, timeout);
}

} // namespace mv
