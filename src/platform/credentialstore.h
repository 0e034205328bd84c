#pragma once
// Secrets kept by the desktop's protected store (the Secret Service keyring, through
// QtKeychain), never in a file. Every call waits for the store's answer, at most the
// timeout; a store that does not answer counts as unavailable.

#include <QString>
#include <chrono>

namespace mv {

struct SecretReply {
    enum Status { Done, NotFound, Unavailable };
    Status status = Unavailable;
    QString secret;  // the secret read (read only)
    QString error;   // why the store could not be used (Unavailable only)
};

class CredentialStore {
public:
    explicit CredentialStore(QString service,
                             std::chrono::milliseconds timeout = std::chrono::seconds(5));

    SecretReply read(const QString &key) const;
    SecretReply write(const QString &key, const QString &secret) const;
    // Removing a key that holds nothing is no error.
    SecretReply remove(const QString &key) const;

private:
    QString service;
    std::chrono::milliseconds timeout;
};

} // namespace mv
