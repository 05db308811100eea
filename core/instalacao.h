#pragma once

#include <QString>

// Settings of the installation, kept in krv.ini beside the program (section
// KRV): what the program needs that is neither in the database nor in the
// connection file.
struct Instalacao
{
    QString siteFabricante; // the maker's web address of report footers

    static Instalacao le(const QString &programFolder);
};
