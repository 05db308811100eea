#pragma once

#include <QString>
#include <QStringList>

#include <functional>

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

    // The mail submission service the user messages go through. Port 587
    // asks for STARTTLS, 465 for TLS from the start; the server's
    // certificate and name are always verified, against the system's
    // authorities or the CA file given here.
    QString smtpServidor;
    int smtpPorta = 587;
    QString smtpUsuario;
    QString smtpSenha;
    QString smtpArquivoCA;
    int smtpTempoConexao = 20;   // seconds to reach the server and finish TLS
    int smtpTempoTotal = 90;     // seconds for the whole sending
    // The maker's mailboxes, one per kind of user message.
    QString emailSuporte;
    QString emailCriticas;
    QString emailSugestoes;
    QString emailOpinioes;
    QString emailContato;

    // The seven digits the settings window's maintenance codes begin with
    // (the eighth chooses the action); only the digits 2 to 9 count.
    QString codigoManutencao;
    static constexpr const char *CodigoManutencaoPadrao = "5847965";

    static Instalacao le(const QString &programFolder);
};

// The calculator of krv.ini (Calculadora), started without a shell and
// without waiting for it; a failed start is not told.
namespace Calculadora {
using Inicio = std::function<bool(const QString &programa, const QStringList &argumentos)>;
// Who starts the program (tests put their own); empty: the system's start.
void DefineInicio(Inicio inicio);
// Starts the command of the installation in that program folder; false
// when there is none or it did not start.
bool Inicia(const QString &pastaPrograma);
} // namespace Calculadora
