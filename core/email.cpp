/*
 * Builds one plain-text mail and sends it over SMTP with libcurl. ServidorSmtp::de copies the
 * server settings from the installation. envia checks the server name and both addresses with
 * enderecoValido, then has montaMensagem build the message bytes, using codificaCabecalho for the
 * sender's name and the subject. libcurl pulls those bytes through the le callback, with a Leitura
 * keeping the read position, and the outcome comes back as a Resultado. libcurl's global set-up
 * runs once per process.
 */
#include "core/email.h"

#include "core/instalacao.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

#include <curl/curl.h>

#include <cstring>
#include <mutex>

ServidorSmtp ServidorSmtp::de(const Instalacao &i)
{
    ServidorSmtp s;
    s.servidor = i.smtpServidor;
    s.porta = i.smtpPorta;
    s.usuario = i.smtpUsuario;
    s.senha = i.smtpSenha;
    s.arquivoCA = i.smtpArquivoCA;
    s.tempoConexao = i.smtpTempoConexao;
    s.tempoTotal = i.smtpTempoTotal;
    return s;
}

namespace Email {

bool enderecoValido(const QString &endereco)
{
    // Deliberately narrow: what a user types as an address, one of it.
    static const QRegularExpression forma(QStringLiteral(
        "^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+@[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?"
        "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$"));
    if (endereco.size() > 254)
        return false;
    // Takes the text before the first '@'. With no '@' this is the whole string, and the regex
    // rejects it later.
    const QString local = endereco.section(QLatin1Char('@'), 0, 0);
    if (local.startsWith(QLatin1Char('.')) || local.endsWith(QLatin1Char('.'))
        || local.contains(QStringLiteral("..")))
        return false;
    return forma.match(endereco).hasMatch();
}

namespace {

QString semQuebras(QString texto)
{
    // CRLF is replaced before the single characters, so one CRLF gives one space, not two.
    texto.replace(QLatin1String("\r\n"), QLatin1String(" "));
    texto.replace(QLatin1Char('\r'), QLatin1Char(' '));
    texto.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return texto;
}

bool soAsciiImprimivel(const QString &texto)
{
    // Tabs, other control characters and any non-ASCII character fail this test, so the header is
    // encoded.
    for (QChar c : texto)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return false;
    return true;
}

} // namespace

QByteArray codificaCabecalho(const QString &bruto)
{
    const QString texto = semQuebras(bruto);
    // Text that already holds "=?" is encoded too, since it could otherwise be read as the start
    // of an encoded word.
    if (soAsciiImprimivel(texto) && !texto.contains(QStringLiteral("=?")))
        return texto.toLatin1();
    // Encoded words of at most 75 characters: up to 45 bytes of UTF-8 each,
    // never cutting a character in two.
    QList<QByteArray> palavras;
    QByteArray atual;
    for (int i = 0; i < texto.size();) {
        // A surrogate pair is taken as one piece, so a four-byte UTF-8 character is never split
        // between words. A lone high surrogate at the end is taken alone.
        const int n = texto.at(i).isHighSurrogate() && i + 1 < texto.size() ? 2 : 1;
        const QByteArray pedaco = texto.mid(i, n).toUtf8();
        // 45 bytes become 60 Base64 characters; with the 12 of "=?UTF-8?B?" and "?=" that is 72,
        // within 75. A piece is at most 4 bytes, so no empty word is ever flushed.
        if (atual.size() + pedaco.size() > 45) {
            palavras.append(atual);
            atual.clear();
        }
        atual += pedaco;
        i += n;
    }
    if (!atual.isEmpty())
        palavras.append(atual);
    QByteArray r;
    for (const QByteArray &p : palavras) {
        if (!r.isEmpty())
            r += "\r\n ";
        r += "=?UTF-8?B?" + p.toBase64() + "?=";
    }
    return r;
}

QByteArray montaMensagem(const MensagemEmail &m, const QDateTime &agora)
{
    const QByteArray crlf("\r\n");
    QByteArray r;
    // The C locale gives English day and month names whatever the user's language.
    r += "Date: " + QLocale::c().toString(agora, QStringLiteral("ddd, dd MMM yyyy HH:mm:ss ")).toLatin1();
    // The offset is turned into minutes. For example, -10800 seconds gives -180, which is written
    // as "-0300".
    const int desvio = agora.offsetFromUtc() / 60;
    r += QByteArray(desvio < 0 ? "-" : "+")
         + QByteArray::number(qAbs(desvio) / 60).rightJustified(2, '0')
         + QByteArray::number(qAbs(desvio) % 60).rightJustified(2, '0') + crlf;
    r += "From: " + codificaCabecalho(m.nomeRemetente) + " <" + semQuebras(m.remetente).toLatin1() + ">" + crlf;
    r += "To: <" + semQuebras(m.destinatario).toLatin1() + ">" + crlf;
    r += "Subject: " + codificaCabecalho(m.assunto) + crlf;
    r += "MIME-Version: 1.0" + crlf;
    r += "Content-Type: text/plain; charset=UTF-8" + crlf;
    r += "Content-Transfer-Encoding: 8bit" + crlf;
    r += crlf;
    // Every line break of the text, whatever its kind, becomes CRLF.
    QString corpo = m.corpo;
    corpo.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    corpo.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // A text that ends in a line break splits into a last empty line, so the message still ends
    // with a single CRLF.
    const QStringList linhas = corpo.split(QLatin1Char('\n'));
    for (const QString &linha : linhas)
        r += linha.toUtf8() + crlf;
    return r;
}

namespace {

// dados must outlive the transfer. posicao counts the bytes already handed to libcurl.
struct Leitura
{
    const QByteArray *dados;
    qsizetype posicao = 0;
};

size_t le(char *destino, size_t tamanho, size_t quantos, void *usuario)
{
    auto *l = static_cast<Leitura *>(usuario);
    const qsizetype resta = l->dados->size() - l->posicao;
    // libcurl offers tamanho*quantos bytes of room. Returning 0 once every byte has been copied
    // tells it the upload is over.
    const qsizetype n = qMin<qsizetype>(resta, qsizetype(tamanho * quantos));
    if (n <= 0)
        return 0;
    std::memcpy(destino, l->dados->constData() + l->posicao, size_t(n));
    l->posicao += n;
    return size_t(n);
}

QString nomeErro(CURLcode c)
{
    switch (c) {
    case CURLE_UNSUPPORTED_PROTOCOL: return QStringLiteral("CURLE_UNSUPPORTED_PROTOCOL");
    case CURLE_URL_MALFORMAT: return QStringLiteral("CURLE_URL_MALFORMAT");
    case CURLE_COULDNT_RESOLVE_HOST: return QStringLiteral("CURLE_COULDNT_RESOLVE_HOST");
    case CURLE_COULDNT_CONNECT: return QStringLiteral("CURLE_COULDNT_CONNECT");
    case CURLE_WEIRD_SERVER_REPLY: return QStringLiteral("CURLE_WEIRD_SERVER_REPLY");
    case CURLE_LOGIN_DENIED: return QStringLiteral("CURLE_LOGIN_DENIED");
    case CURLE_SEND_ERROR: return QStringLiteral("CURLE_SEND_ERROR");
    case CURLE_RECV_ERROR: return QStringLiteral("CURLE_RECV_ERROR");
    case CURLE_OPERATION_TIMEDOUT: return QStringLiteral("CURLE_OPERATION_TIMEDOUT");
    case CURLE_SSL_CONNECT_ERROR: return QStringLiteral("CURLE_SSL_CONNECT_ERROR");
    case CURLE_PEER_FAILED_VERIFICATION: return QStringLiteral("CURLE_PEER_FAILED_VERIFICATION");
    case CURLE_USE_SSL_FAILED: return QStringLiteral("CURLE_USE_SSL_FAILED");
    case CURLE_SSL_CACERT_BADFILE: return QStringLiteral("CURLE_SSL_CACERT_BADFILE");
    case CURLE_UPLOAD_FAILED: return QStringLiteral("CURLE_UPLOAD_FAILED");
    case CURLE_GOT_NOTHING: return QStringLiteral("CURLE_GOT_NOTHING");
    case CURLE_AUTH_ERROR: return QStringLiteral("CURLE_AUTH_ERROR");
    // Codes not listed come out as "CURLE_" followed by their number, e.g. "CURLE_56".
    default: return QStringLiteral("CURLE_%1").arg(int(c));
    }
}

// Errors that come before the TLS session stands.
bool daConexao(CURLcode c)
{
    switch (c) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_USE_SSL_FAILED:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
        return true;
    default:
        return false;
    }
}

} // namespace

Resultado envia(const ServidorSmtp &s, const MensagemEmail &m)
{
    // call_once makes the global initialization run once, even when several threads send at the
    // same time.
    static std::once_flag iniciado;
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    Resultado r;
    // The server name goes straight into the URL's host part. A '/' or '@' there would change how
    // libcurl reads the URL, for example as user credentials.
    if (s.servidor.isEmpty() || s.servidor.contains(QLatin1Char('/')) || s.servidor.contains(QLatin1Char('@'))) {
        r.nomeErro = QStringLiteral("CURLE_URL_MALFORMAT");
        r.textoErro = QStringLiteral("no mail server set in krv.ini");
        return r;
    }
    // Both addresses go into SMTP commands: one plain address each, or
    // nothing is sent.
    if (!enderecoValido(m.remetente) || !enderecoValido(m.destinatario)) {
        r.nomeErro = QStringLiteral("CURLE_BAD_FUNCTION_ARGUMENT");
        r.textoErro = QStringLiteral("invalid address: ")
                      + (enderecoValido(m.remetente) ? semQuebras(m.destinatario) : semQuebras(m.remetente));
        return r;
    }
    CURL *curl = curl_easy_init();
    if (!curl) {
        r.nomeErro = QStringLiteral("CURLE_FAILED_INIT");
        r.textoErro = QStringLiteral("libcurl could not start");
        return r;
    }
    const QByteArray dados = montaMensagem(m, QDateTime::currentDateTime());
    Leitura leitura{&dados};
    char erro[CURL_ERROR_SIZE] = {};
    // Port 465 speaks TLS from the first byte; any other port must upgrade
    // with STARTTLS or the sending stops before the login.
    const bool implicito = s.porta == 465;
    const QByteArray url = QStringLiteral("%1://%2:%3")
                               .arg(implicito ? QStringLiteral("smtps") : QStringLiteral("smtp"), s.servidor)
                               .arg(s.porta)
                               .toUtf8();
    const QByteArray usuario = s.usuario.toUtf8();
    QByteArray senha = s.senha.toUtf8();
    const QByteArray de = "<" + m.remetente.toUtf8() + ">";
    const QByteArray para = "<" + m.destinatario.toUtf8() + ">";
    const QByteArray ca = s.arquivoCA.toLocal8Bit();
    curl_slist *destinos = curl_slist_append(nullptr, para.constData());

    curl_easy_setopt(curl, CURLOPT_URL, url.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // CURLUSESSL_ALL makes libcurl stop with an error rather than fall back to unencrypted SMTP.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(CURLUSESSL_ALL));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_SSLVERSION, long(CURL_SSLVERSION_TLSv1_2));
    // With no CA file set, libcurl checks the server certificate against its default CA store.
    if (!ca.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, ca.constData());
    curl_easy_setopt(curl, CURLOPT_USERNAME, usuario.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, senha.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, de.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, destinos);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, le);
    curl_easy_setopt(curl, CURLOPT_READDATA, &leitura);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(dados.size()));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, long(s.tempoConexao));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, long(s.tempoTotal));
    // Without NOSIGNAL, libcurl may use signals for its timeouts, which is not usable from threads
    // other than the main one.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);

    const CURLcode c = curl_easy_perform(curl);
    curl_off_t tls = 0;
    // The TLS connect time stays 0 when the handshake never finished. This is read before cleanup,
    // which frees the handle.
    curl_easy_getinfo(curl, CURLINFO_APPCONNECT_TIME_T, &tls);
    curl_slist_free_all(destinos);
    curl_easy_cleanup(curl);
    // Clears the local copy of the password as soon as libcurl is done with it.
    senha.fill('\0');

    if (c == CURLE_OK) {
        r.enviado = true;
        r.conectado = true;
        return r;
    }
    // conectado is true only when TLS was established and the error is not one that comes before
    // the session. A refused login after TLS counts as connected.
    r.conectado = tls > 0 && !daConexao(c);
    r.nomeErro = nomeErro(c);
    // libcurl fills erro on failure. When erro is empty, the library's generic text for the code
    // is used instead.
    r.textoErro = QString::fromUtf8(erro[0] ? erro : curl_easy_strerror(c));
    // The password is masked in case the error text echoes it.
    if (!s.senha.isEmpty())
        r.textoErro.replace(s.senha, QStringLiteral("***"));
    return r;
}

} // namespace Email
