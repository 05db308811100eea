#pragma once

#include <QString>

// Settings of the installation, kept in krv.ini beside the program (section
// KRV): what the program needs that is neither in the database nor in the
// connection file. The file is readable by its owner only; its passwords
// are never logged.
struct Instalacao
{
    QString siteFabricante;      // the maker's web address (Portuguese, report footers)
    QString siteInternacional;   // the address the other languages show
    QString loginAdministrador;  // the administrator's login of the start hints
    QString senhaInicialAdministrador;  // its initial password, changed at the first login
    QString comandoCalculadora;  // the calculator: a program and its arguments, run without a shell

    static Instalacao le(const QString &programFolder);
};
