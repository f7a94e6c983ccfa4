// Whole-file reads and writes for tests that build or inspect a file byte by byte.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>
#include <map>

// The file's bytes; empty when it cannot be read.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the file with `bytes`; the test fails when it cannot be written.
inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Every entry below `folder`, folders too, with the bytes of each file: two trees compare equal
// only when nothing below the folder was written, renamed or removed.
inline std::map<QString, QByteArray> folderTree(const QString& folder)
{
    std::map<QString, QByteArray> tree;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        tree[path.mid(folder.size())] = it.fileInfo().isDir() || !file.open(QIODevice::ReadOnly)
            ? QByteArray("<folder>")
            : file.readAll();
    }
    return tree;
}
