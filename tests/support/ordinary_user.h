// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QtGlobal>

#include <grp.h>
#include <unistd.h>

#include <vector>

// File permissions do not stop root. While one of these lives, a test run as root acts as the
// ordinary user "nobody", so that a folder or file without permission really refuses; root
// comes back when it goes. Its home is the temporary folder, since root's is closed to it.
// For any other user it changes nothing.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() {
        if (geteuid() != 0)
            return;
        groups_.resize(size_t(getgroups(0, nullptr)));
        if (getgroups(int(groups_.size()), groups_.data()) < 0 || setgroups(0, nullptr) != 0 ||
            setresgid(kNobody, kNobody, 0) != 0 || setresuid(kNobody, kNobody, 0) != 0)
            qFatal("cannot act as an ordinary user");
        active_ = true;
        home_ = qgetenv("HOME");
        qputenv("HOME", QDir::tempPath().toLocal8Bit());
    }
    ~AsOrdinaryUser() {
        if (!active_)
            return;
        qputenv("HOME", home_);
        if (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0 ||
            setgroups(groups_.size(), groups_.data()) != 0)
            qFatal("cannot act as root again");
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    std::vector<gid_t> groups_;
    QByteArray home_;
    bool active_ = false;
};
