#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

struct Instalacao;

// One user message to the maker, as the data module sends it.
struct MensagemEmail
{
    QString remetente;       // the user's address (RemetenteEmail)
    QString nomeRemetente;   // the product name (NomeRemetenteEmail)
    QString destinatario;    // the kind's mailbox (DestinatarioEmail)
    QString assunto;         // kind word, " - ", the user's address (AssuntoEmail)
    QString corpo;           // the body text
};

// The mail submission service, from krv.ini.
struct ServidorSmtp
{
    QString servidor;
    int porta = 587;         // 587 STARTTLS (required), 465 TLS from the start
    QString usuario;
    QString senha;
    QString arquivoCA;       // empty: the system's certificate authorities
    int tempoConexao = 20;   // seconds
    int tempoTotal = 90;     // seconds

    static ServidorSmtp de(const Instalacao &instalacao);
};

namespace Email {

// One plain address (local part, "@", a domain with a dot), nothing around
// it: no blanks, no line breaks, no angle brackets, no second address.
bool enderecoValido(const QString &endereco);

// A header value for non-ASCII text: RFC 2047 encoded words (UTF-8, base64),
// folded so that no line is longer than the standard allows. Plain ASCII
// text comes back as it is. CR and LF become blanks first.
QByteArray codificaCabecalho(const QString &texto);

// The whole message as it goes over the wire: headers, a blank line and the
// body, every line ended by CRLF, a lone "." at a line start doubled by the
// transfer (libcurl does that).
QByteArray montaMensagem(const MensagemEmail &mensagem, const QDateTime &agora);

// What came of a sending.
struct Resultado
{
    bool enviado = false;
    // The server had been reached and the TLS session stood when the error
    // came (a rejected login, sender, recipient or message).
    bool conectado = false;
    QString nomeErro;    // the error's name ("CURLE_LOGIN_DENIED")
    QString textoErro;   // its text, with the server's answer when there is one
};

// Sends one message through the server: connect, TLS, login, send, quit.
// Blocks until done or a time-out passes. The password goes only to the
// server, never into the result.
Resultado envia(const ServidorSmtp &servidor, const MensagemEmail &mensagem);

} // namespace Email
