#pragma once
// A device that passes writes on to another device and fails once a number of bytes went through,
// to test that writers report the failure and keep the old file.
#include <QIODevice>

class FailDevice : public QIODevice {
public:
    // Opens itself for writing; `target` must already be open.
    FailDevice(QIODevice& target, qint64 fail_after);

protected:
    qint64 readData(char* data, qint64 max_size) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    QIODevice& target_;
    qint64 remaining_;
};
