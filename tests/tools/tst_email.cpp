// User messages by e-mail: the address check, the message as it goes over
// the wire, and the window sending through a local submission server that
// requires STARTTLS before AUTH, with a certificate the test makes and
// trusts through the installation's CA-file setting.

#include "ferramentas.h"

#include "core/conexaointernet.h"
#include "core/email.h"
#include "core/frmsuportetecnico.h"
#include "core/instalacao.h"
#include "core/suportetecnico.h"
#include "core/suportetecnicotexts.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QJsonObject>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

// The password the local server requires and the one ini writes by default.
// senhaErradaDepoisOutroTipo checks that it never shows in a failure text.
const QString Senha = QStringLiteral("S3gr3do!x");

// Picks the text of a TextoIdiomas for a language code, using "P" when none is given.
QString texto(const TextoIdiomas &t, const QString &idioma = QStringLiteral("P")) { return t.em(idioma); }

// The subject header decoded from its RFC 2047 words (all of it encoded,
// or none, as the program writes it).
QString decodificaCabecalho(const QByteArray &valor)
{
    // Input without the encoded-word marker is taken as UTF-8 as it stands. Otherwise, only the
    // base64 payloads are decoded and concatenated before UTF-8 decoding, so folding blanks
    // between words are dropped, and a character whose bytes were split across two words comes out
    // whole.
    static const QRegularExpression palavra(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
    const QString texto = QString::fromLatin1(valor);
    if (!texto.contains(QStringLiteral("=?UTF-8?B?")))
        return QString::fromUtf8(valor);
    QByteArray bytes;
    auto it = palavra.globalMatch(texto);
    while (it.hasNext())
        bytes += QByteArray::fromBase64(it.next().captured(1).toLatin1());
    return QString::fromUtf8(bytes);
}

// One message as the local server logged it: the envelope sender and recipients, whether TLS was
// up, and the raw bytes split into headers and body.
struct Recebida
{
    QString de;
    QStringList para;
    bool tls = false;
    QByteArray bruto;
    QList<QByteArray> cabecalhos;  // raw header lines, folded ones joined
    // Everything after the first blank line, line ends left as sent.
    QByteArray corpo;

    // Matches the header name case-insensitively and returns the first match, or empty when
    // absent. trimmed also strips the trailing '\r' that each line keeps after splitting on '\n'.
    QByteArray cabecalho(const QByteArray &nome) const
    {
        for (const QByteArray &c : cabecalhos)
            if (c.toLower().startsWith(nome.toLower() + ':'))
                return c.mid(nome.size() + 1).trimmed();
        return QByteArray();
    }
};

// A local submission server for one test case.
class Servidor
{
public:
    // A free port with STARTTLS, or the given one with TLS from the start.
    Servidor(const QString &certificado, const QString &chave, quint16 portaImplicita = 0)
    {
        if (portaImplicita) {
            porta = portaImplicita;
        } else {
            // Binds port 0 to get a free local port and closes it again, so the script can bind
            // that port itself.
            QTcpServer livre;
            livre.listen(QHostAddress::LocalHost, 0);
            porta = livre.serverPort();
            livre.close();
        }
        log = pasta.filePath(QStringLiteral("smtp.log"));
        // The script's stderr goes to the test's own stderr, while stdout stays readable for the
        // READY line.
        processo.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList argumentos{QStringLiteral(KRV_SMTP_SERVER_SCRIPT), QStringLiteral("--port"),
                               QString::number(porta), QStringLiteral("--cert"), certificado,
                               QStringLiteral("--key"), chave, QStringLiteral("--user"), QStringLiteral("krv"),
                               QStringLiteral("--password"), Senha, QStringLiteral("--log"), log};
        if (portaImplicita)
            argumentos << QStringLiteral("--implicit");
        // Runs the script given by KRV_SMTP_SERVER_SCRIPT under python3 with the certificate, key,
        // user krv, Senha and the log path. Implicit mode is added only when a fixed port is
        // given.
        processo.start(QStringLiteral("/usr/bin/python3"), argumentos);
        // pronto turns true only when the first output line is READY, within 10 s to start and 20
        // s to print. Otherwise it stays false, and tests check it with QVERIFY or skip.
        if (processo.waitForStarted(10000) && processo.waitForReadyRead(20000))
            pronto = processo.readLine().trimmed() == "READY";
    }
    ~Servidor()
    {
        // Closes the script's input, waits up to 5 s for it to end, then kills it and waits up to
        // 2 s more. Because processo is declared after pasta, it is destroyed first, so the log
        // folder outlives the process.
        processo.closeWriteChannel();
        if (!processo.waitForFinished(5000)) {
            processo.kill();
            processo.waitForFinished(2000);
        }
    }

    // Reads the log as one JSON object per line, skipping blank lines, and keeps those whose
    // "event" field equals tipo, or all when tipo is empty. A log that cannot be opened gives an
    // empty list, which the tests read as no contact with the server.
    QList<QJsonObject> eventos(const QString &tipo = QString()) const
    {
        QList<QJsonObject> r;
        QFile f(log);
        if (!f.open(QIODevice::ReadOnly))
            return r;
        for (const QByteArray &linha : f.readAll().split('\n')) {
            if (linha.trimmed().isEmpty())
                continue;
            const QJsonObject o = QJsonDocument::fromJson(linha).object();
            if (tipo.isEmpty() || o.value(QStringLiteral("event")).toString() == tipo)
                r << o;
        }
        return r;
    }

    QList<Recebida> mensagens() const
    {
        QList<Recebida> r;
        for (const QJsonObject &o : eventos(QStringLiteral("message"))) {
            Recebida m;
            m.de = o.value(QStringLiteral("mail_from")).toString();
            for (const auto &v : o.value(QStringLiteral("rcpt_tos")).toArray())
                m.para << v.toString();
            m.tls = o.value(QStringLiteral("tls")).toBool();
            // "data" holds the raw message in base64. The header part is cut at the first CRLFCRLF
            // and keeps the CRLF of the last header line; the body starts after the blank line.
            m.bruto = QByteArray::fromBase64(o.value(QStringLiteral("data")).toString().toLatin1());
            const qsizetype fim = m.bruto.indexOf("\r\n\r\n");
            const QByteArray cab = m.bruto.left(fim + 2);
            m.corpo = m.bruto.mid(fim + 4);
            for (const QByteArray &linha : cab.split('\n')) {
                if (linha.isEmpty())
                    continue;
                // A line starting with a space or tab is a fold, so it is joined to the previous
                // header with '\n', leaving that header's '\r' in place. The header checks in
                // umaMensagemPorTipo rely on this.
                if ((linha.startsWith(' ') || linha.startsWith('\t')) && !m.cabecalhos.isEmpty())
                    m.cabecalhos.last() += "\n" + linha;
                else
                    m.cabecalhos << linha;
            }
            r << m;
        }
        return r;
    }

    QTemporaryDir pasta;
    QString log;
    quint16 porta = 0;
    QProcess processo;
    bool pronto = false;
};

QString ini(quint16 porta, const QString &ca, const QString &senha = Senha)
{
    return QStringLiteral("SmtpServidor=127.0.0.1\nSmtpPorta=%1\nSmtpUsuario=krv\nSmtpSenha=%2\nSmtpArquivoCA=%3\n"
                          "SmtpTempoConexao=10\nSmtpTempoTotal=30\n"
                          "EmailSuporte=suporte@velmora.test\nEmailCriticas=criticas@velmora.test\n"
                          "EmailSugestoes=sugestoes@velmora.test\nEmailOpinioes=opinioes@velmora.test\n"
                          "EmailContato=contato@velmora.test\n")
        .arg(porta)
        .arg(senha, ca);
}

// Installs the failure hook before creating the form, so each failure text the form reports lands
// in falhas. The hook captures this, so the destructor deletes the form first and then clears the
// hook, before falhas goes away.
struct Janela
{
    Janela()
    {
        TfrmSuporteTecnico::DefineDialogoFalha([this](const QString &t) { falhas << t; });
        f = new TfrmSuporteTecnico;
        f->show();
        QCoreApplication::processEvents();
    }
    ~Janela()
    {
        delete f;
        TfrmSuporteTecnico::DefineDialogoFalha({});
    }
    TfrmSuporteTecnico *operator->() const { return f; }
    TfrmSuporteTecnico *f;
    QStringList falhas;
};

} // namespace

class TestEmail : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Drops any internet-check override set by verificacoesNaoConectam, so later tests do not
    // inherit a forced "no connection".
    void cleanup() { DefineVerificacaoInternet({}); }

    void enderecos_data();
    void enderecos();
    void cabecalhoCodificado();
    void mensagemMontada();
    void composicao();
    void enderecoInvalidoNaoConecta();

    void umaMensagemPorTipo_data();
    void umaMensagemPorTipo();
    void verificacoesNaoConectam_data();
    void verificacoesNaoConectam();
    void senhaErradaDepoisOutroTipo();
    void tlsImplicitoNaPorta465();
    void servidorInalcancavel();
    void certificadoNaoConfiavel();
    void limparEAbertura();

private:
    // A self-signed certificate and key made once for all tests. The same certificate file serves
    // as the server's certificate and as the CA file the client is told to trust.
    QTemporaryDir m_certificados;
    QString m_certificado;
    QString m_chave;
};

void TestEmail::initTestCase()
{
    m_certificado = m_certificados.filePath(QStringLiteral("cert.pem"));
    m_chave = m_certificados.filePath(QStringLiteral("key.pem"));
    const int r = QProcess::execute(QStringLiteral("openssl"),
                                    {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                     QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                                     m_chave, QStringLiteral("-out"), m_certificado, QStringLiteral("-days"),
                                     QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=localhost"),
                                     QStringLiteral("-addext"),
                                     QStringLiteral("subjectAltName=IP:127.0.0.1,DNS:localhost")});
    QCOMPARE(r, 0);
}

// Only a single bare address with a dot in its domain is accepted. A line break, a second address,
// brackets or a blank are refused, since the address ends up in header and SMTP command lines.
void TestEmail::enderecos_data()
{
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<bool>("valido");
    QTest::newRow("plain") << "fulano@empresa.com.br" << true;
    QTest::newRow("plus and dots") << "a.b+c@d-e.f.g" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no at") << "fulano.empresa.com" << false;
    QTest::newRow("no dot in domain") << "a.b@c" << false;
    QTest::newRow("two addresses") << "a@b.com,c@d.com" << false;
    QTest::newRow("blank inside") << "a b@c.com" << false;
    QTest::newRow("line break") << "a@b.com\r\nBcc: x@y.com" << false;
    QTest::newRow("angle brackets") << "<a@b.com>" << false;
    QTest::newRow("two ats") << "a@b@c.com" << false;
    QTest::newRow("leading dot") << ".a@b.com" << false;
}

void TestEmail::enderecos()
{
    QFETCH(QString, endereco);
    QFETCH(bool, valido);
    QCOMPARE(Email::enderecoValido(endereco), valido);
}

// A plain ASCII subject passes unchanged. A long non-ASCII one becomes UTF-8 base64 encoded words,
// with each line at most 78 characters and the whole decoding back to the input. A CRLF in the
// input must leave no CR or LF in the result.
void TestEmail::cabecalhoCodificado()
{
    QCOMPARE(Email::codificaCabecalho(QStringLiteral("CONTATO - a@b.com")), QByteArray("CONTATO - a@b.com"));
    const QString longo = QStringLiteral("SUGESTÕES - ") + QString(60, u'ç');
    const QByteArray c = Email::codificaCabecalho(longo);
    QVERIFY(c.startsWith("=?UTF-8?B?"));
    for (const QByteArray &linha : c.split('\n'))
        QVERIFY(linha.size() <= 78);
    QCOMPARE(decodificaCabecalho(c), longo);
    const QByteArray quebra = Email::codificaCabecalho(QStringLiteral("a\r\nBcc: x@y.com"));
    QVERIFY(!quebra.contains('\r') && !quebra.contains('\n'));
}

void TestEmail::mensagemMontada()
{
    MensagemEmail m;
    m.remetente = QStringLiteral("eu@casa.com.br");
    m.nomeRemetente = QStringLiteral("Velmora");
    m.destinatario = QStringLiteral("suporte@velmora.test");
    m.assunto = QStringLiteral("OPINIÕES - eu@casa.com.br\r\nBcc: outro@x.com");
    m.corpo = QStringLiteral("linha um\nlinha dois\rlinha três\r\nfim");
    // A fixed time makes the Date header exact; the check at 509 pins its format, including the
    // +0000 zone.
    const QByteArray r = Email::montaMensagem(m, QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    const qsizetype fim = r.indexOf("\r\n\r\n");
    // Confirms a blank line separates headers from body before the header part is sliced at it.
    QVERIFY(fim > 0);
    const QByteArray cabecalhos = r.left(fim + 2);
    // Every line ends in CRLF; no header gains a line of its own.
    QCOMPARE(cabecalhos.count('\n'), cabecalhos.count("\r\n"));
    QCOMPARE(cabecalhos.count('\r'), cabecalhos.count("\r\n"));
    QVERIFY(!cabecalhos.contains("\r\nBcc:"));
    QVERIFY(cabecalhos.contains("Date: Fri, 02 Jan 2026 03:04:05 +0000\r\n"));
    QVERIFY(cabecalhos.contains("To: <suporte@velmora.test>\r\n"));
    QVERIFY(cabecalhos.contains("From: Velmora <eu@casa.com.br>\r\n"));
    // Bare LF, bare CR and CRLF in the body all become CRLF, and a final CRLF is added.
    QCOMPARE(r.mid(fim + 4), QStringLiteral("linha um\r\nlinha dois\r\nlinha três\r\nfim\r\n").toUtf8());
}

void TestEmail::composicao()
{
    Instalacao i;
    i.emailOpinioes = QStringLiteral("opinioes@velmora.test");
    // The sender is trimmed; the subject is the kind's word, " - " and the sender. The body is the
    // subject line plus the trimmed text, joined by a bare LF at this stage.
    const MensagemEmail m = SuporteTecnico::Compoe(SuporteTecnico::Opinioes, QStringLiteral(" fulano@casa.com.br "),
                                                   QStringLiteral("  Gostei.  "), i);
    QCOMPARE(m.remetente, QStringLiteral("fulano@casa.com.br"));  // no ".br" cut
    QCOMPARE(m.nomeRemetente, QStringLiteral("Velmora"));
    QCOMPARE(m.destinatario, QStringLiteral("opinioes@velmora.test"));
    QCOMPARE(m.assunto, QStringLiteral("OPINIÕES - fulano@casa.com.br"));
    QCOMPARE(m.corpo, QStringLiteral("OPINIÕES - fulano@casa.com.br\nGostei."));
}

// The recipient carries a CRLF and an SMTP command. envia must refuse it before connecting: not
// connected, a single-line error, and nothing in the server's log.
void TestEmail::enderecoInvalidoNaoConecta()
{
    Servidor s(m_certificado, m_chave);
    QVERIFY(s.pronto);
    ServidorSmtp servidor;
    servidor.servidor = QStringLiteral("127.0.0.1");
    servidor.porta = s.porta;
    servidor.usuario = QStringLiteral("krv");
    servidor.senha = Senha;
    servidor.arquivoCA = m_certificado;
    MensagemEmail m;
    m.remetente = QStringLiteral("a@b.com");
    m.destinatario = QStringLiteral("suporte@velmora\r\nRCPT TO:<x@y.com>");
    m.assunto = QStringLiteral("CONTATO - a@b.com");
    m.corpo = QStringLiteral("texto");
    const Email::Resultado r = Email::envia(servidor, m);
    QVERIFY(!r.enviado);
    QVERIFY(!r.conectado);
    QVERIFY(!r.textoErro.contains(QLatin1Char('\n')));
    QVERIFY(s.eventos().isEmpty());
}

// tipo indexes the radio buttons in the order used at 574, and each kind goes to its own mailbox
// from ini.
void TestEmail::umaMensagemPorTipo_data()
{
    QTest::addColumn<int>("tipo");
    QTest::addColumn<QString>("destino");
    QTest::addColumn<QString>("palavra");
    QTest::newRow("support") << 0 << "suporte@velmora.test" << QStringLiteral("SUPORTE TÉCNICO");
    QTest::newRow("criticism") << 1 << "criticas@velmora.test" << QStringLiteral("CRÍTICAS");
    QTest::newRow("suggestion") << 2 << "sugestoes@velmora.test" << QStringLiteral("SUGESTÕES");
    QTest::newRow("opinion") << 3 << "opinioes@velmora.test" << QStringLiteral("OPINIÕES");
    QTest::newRow("contact") << 4 << "contato@velmora.test" << QStringLiteral("CONTATO");
}

// Sends one message per kind with IDIOMA set to 'I'. The confirmation comes in that language while
// the subject words stay in Portuguese. The body arrives as the subject line, then the trimmed
// text, all with CRLF line ends.
void TestEmail::umaMensagemPorTipo()
{
    QFETCH(int, tipo);
    QFETCH(QString, destino);
    QFETCH(QString, palavra);
    Servidor s(m_certificado, m_chave);
    QVERIFY(s.pronto);
    Ferramentas t;
    // English: the subject words stay Portuguese.
    QVERIFY(t.prepara(ini(s.porta, m_certificado),
                      {QStringLiteral("update PARAMETROS set EMAILUSU = 'fulano@casa.com.br', IDIOMA = 'I'")}));
    Janela j;
    QRadioButton *radios[5] = {j->rb_SuporteTecnico, j->rb_Criticas, j->rb_Sugestoes, j->rb_Opinioes, j->rb_Contato};
    radios[tipo]->click();
    QCOMPARE(j->lbl_EnviaMensagemEmail->text(), destino);
    j->re_MensagemSuporteTecnico->setPlainText(QStringLiteral("  Primeira linha\nSegunda: ação  "));
    j->sbt_SolicitacaoSuporteTecnico->click();
    QCOMPARE(t.textos(), QStringList{texto(SuporteTecnicoTexts::Enviado, QStringLiteral("I"))});
    QVERIFY(j.falhas.isEmpty());

    const QList<Recebida> recebidas = s.mensagens();
    QCOMPARE(recebidas.size(), 1);
    const Recebida &m = recebidas.at(0);
    QVERIFY(m.tls);
    QCOMPARE(m.de, QStringLiteral("fulano@casa.com.br"));
    QCOMPARE(m.para, QStringList{destino});
    const QString assunto = palavra + QStringLiteral(" - fulano@casa.com.br");
    QCOMPARE(decodificaCabecalho(m.cabecalho("Subject")), assunto);
    QCOMPARE(QString::fromUtf8(m.corpo), assunto + QStringLiteral("\r\nPrimeira linha\r\nSegunda: ação\r\n"));
    // No raw CR or LF inside a header: only CRLF line ends, folds start
    // with a blank.
    for (const QByteArray &c : m.cabecalhos) {
        QVERIFY2(c.endsWith('\r'), c.constData());
        const QByteArray sem = c.left(c.size() - 1);
        for (const QByteArray &parte : sem.split('\n')) {
            QVERIFY(!parte.isEmpty());
            // left(size - 1) drops the piece's own final '\r', so any '\r' still found sits inside
            // the line.
            QVERIFY(!parte.left(parte.size() - 1).contains('\r'));
        }
    }
    // TLS stood before the login, and the login was the only one.
    const QList<QJsonObject> logins = s.eventos(QStringLiteral("auth"));
    QCOMPARE(logins.size(), 1);
    QVERIFY(logins.at(0).value(QStringLiteral("tls")).toBool());
    QVERIFY(logins.at(0).value(QStringLiteral("ok")).toBool());
    // The first EHLO came before TLS and the last one after it, which shows the STARTTLS upgrade
    // took place between them.
    QVERIFY(!s.eventos(QStringLiteral("ehlo")).at(0).value(QStringLiteral("tls")).toBool());
    QVERIFY(s.eventos(QStringLiteral("ehlo")).last().value(QStringLiteral("tls")).toBool());
}

// Each row fails one check that comes before any connection: no internet, an empty message, or a
// missing, dotless or double sender address.
void TestEmail::verificacoesNaoConectam_data()
{
    QTest::addColumn<bool>("conexao");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("no connection") << false << "texto" << "a@b.com" << texto(SuporteTecnicoTexts::SemConexao);
    QTest::newRow("empty message") << true << "" << "a@b.com" << texto(SuporteTecnicoTexts::MensagemVazia);
    QTest::newRow("no address") << true << "texto" << "" << texto(SuporteTecnicoTexts::SemEndereco);
    QTest::newRow("address without dot") << true << "texto" << "a@b" << texto(SuporteTecnicoTexts::SemEndereco);
    QTest::newRow("two addresses") << true << "texto" << "a@b.com;c@d.com" << texto(SuporteTecnicoTexts::SemEndereco);
}

void TestEmail::verificacoesNaoConectam()
{
    QFETCH(bool, conexao);
    QFETCH(QString, mensagem);
    QFETCH(QString, email);
    QFETCH(QString, esperado);
    Servidor s(m_certificado, m_chave);
    QVERIFY(s.pronto);
    Ferramentas t;
    QVERIFY(t.prepara(ini(s.porta, m_certificado), {QStringLiteral("update PARAMETROS set EMAILUSU = '%1'").arg(email)}));
    DefineVerificacaoInternet([conexao] { return conexao; });
    Janela j;
    j->re_MensagemSuporteTecnico->setPlainText(mensagem);
    j->sbt_SolicitacaoSuporteTecnico->click();
    QCOMPARE(t.textos(), QStringList{esperado});
    // Each refusal comes as message-box type 64; the server logs nothing, and the typed text stays
    // in the editor.
    QCOMPARE(t.caixa.chamadas().at(0).tipo, 64);
    QVERIFY(s.eventos().isEmpty());
    QCOMPARE(j->re_MensagemSuporteTecnico->toPlainText(), mensagem);
}

// With a wrong password the failure goes through the hook with curl's error name and contains
// neither password. No message box appears, the text stays, and the server receives no message.
void TestEmail::senhaErradaDepoisOutroTipo()
{
    Servidor s(m_certificado, m_chave);
    QVERIFY(s.pronto);
    Ferramentas t;
    const QString errada = QStringLiteral("Errada#123");
    QVERIFY(t.prepara(ini(s.porta, m_certificado, errada),
                      {QStringLiteral("update PARAMETROS set EMAILUSU = 'fulano@casa.com.br'")}));
    Janela j;
    j->re_MensagemSuporteTecnico->setPlainText(QStringLiteral("Minha dúvida"));
    j->sbt_SolicitacaoSuporteTecnico->click();
    QCOMPARE(j.falhas.size(), 1);
    QVERIFY2(j.falhas.at(0).startsWith(QStringLiteral("Failed!\n[CURLE_LOGIN_DENIED] ")), qPrintable(j.falhas.at(0)));
    QVERIFY(!j.falhas.at(0).contains(errada));
    QVERIFY(!j.falhas.at(0).contains(Senha));
    QVERIFY(t.caixa.chamadas().isEmpty());
    QCOMPARE(j->re_MensagemSuporteTecnico->toPlainText(), QStringLiteral("Minha dúvida"));
    QVERIFY(s.mensagens().isEmpty());

    // The right password now; another kind, sent to its own mailbox.
    QFile f(t.m.pasta() + QStringLiteral("krv.ini"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("[KRV]\n%1").arg(ini(s.porta, m_certificado)).toUtf8());
    f.close();
    j->rb_Contato->click();
    j->sbt_SolicitacaoSuporteTecnico->click();
    QCOMPARE(t.textos(), QStringList{texto(SuporteTecnicoTexts::Enviado)});
    QCOMPARE(s.mensagens().size(), 1);
    QCOMPARE(s.mensagens().at(0).para, QStringList{QStringLiteral("contato@velmora.test")});
    QCOMPARE(decodificaCabecalho(s.mensagens().at(0).cabecalho("Subject")),
             QStringLiteral("CONTATO - fulano@casa.com.br"));
}

// Implicit TLS from the first byte on the fixed port 465. Binding a port below 1024 usually needs
// privileges, so the test is skipped when the server cannot start.
void TestEmail::tlsImplicitoNaPorta465()
{
    Servidor s(m_certificado, m_chave, 465);
    if (!s.pronto)
        QSKIP("port 465 cannot be taken here");
    Ferramentas t;
    QVERIFY(t.prepara(ini(465, m_certificado), {QStringLiteral("update PARAMETROS set EMAILUSU = 'a@b.com'")}));
    Janela j;
    j->re_MensagemSuporteTecnico->setPlainText(QStringLiteral("pela porta 465"));
    j->sbt_SolicitacaoSuporteTecnico->click();
    QCOMPARE(t.textos(), QStringList{texto(SuporteTecnicoTexts::Enviado)});
    QCOMPARE(s.mensagens().size(), 1);
    QCOMPARE(s.eventos(QStringLiteral("auth")).size(), 1);
}

void TestEmail::servidorInalcancavel()
{
    quint16 porta;
    {
        // The listener closes when the block ends, so the port was free a moment ago and now has
        // nothing listening, and the connection is refused.
        QTcpServer livre;
        livre.listen(QHostAddress::LocalHost, 0);
        porta = livre.serverPort();
    }
    Ferramentas t;
    QVERIFY(t.prepara(ini(porta, m_certificado), {QStringLiteral("update PARAMETROS set EMAILUSU = 'a@b.com'")}));
    Janela j;
    j->re_MensagemSuporteTecnico->setPlainText(QStringLiteral("texto"));
    j->sbt_SolicitacaoSuporteTecnico->click();
    QVERIFY(j.falhas.isEmpty());
    QCOMPARE(t.caixa.chamadas().size(), 1);
    // A connection failure comes as message-box type 16 with the ErroConexao text and curl's error
    // name, not through the failure hook.
    QCOMPARE(t.caixa.chamadas().at(0).tipo, 16);
    QVERIFY(t.textos().at(0).startsWith(texto(SuporteTecnicoTexts::ErroConexao)));
    QVERIFY(t.textos().at(0).contains(QStringLiteral("CURLE_COULDNT_CONNECT")));
    QCOMPARE(j->re_MensagemSuporteTecnico->toPlainText(), QStringLiteral("texto"));
}

void TestEmail::certificadoNaoConfiavel()
{
    // Without the test's CA the server's certificate is not trusted: no
    // login, no message.
    Servidor s(m_certificado, m_chave);
    QVERIFY(s.pronto);
    QTemporaryDir vazio;
    // A second, unrelated self-signed certificate is given as the CA file. The server's
    // certificate is not signed by it, so verification fails before any AUTH or message.
    const QString outraCa = vazio.filePath(QStringLiteral("outra.pem"));
    QCOMPARE(QProcess::execute(QStringLiteral("openssl"),
                               {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                                QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                                vazio.filePath(QStringLiteral("k.pem")), QStringLiteral("-out"), outraCa,
                                QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                                QStringLiteral("/CN=localhost")}),
             0);
    Ferramentas t;
    QVERIFY(t.prepara(ini(s.porta, outraCa), {QStringLiteral("update PARAMETROS set EMAILUSU = 'a@b.com'")}));
    Janela j;
    j->re_MensagemSuporteTecnico->setPlainText(QStringLiteral("texto"));
    j->sbt_SolicitacaoSuporteTecnico->click();
    QVERIFY(j.falhas.isEmpty());
    QCOMPARE(t.caixa.chamadas().size(), 1);
    QVERIFY(t.textos().at(0).startsWith(texto(SuporteTecnicoTexts::ErroConexao)));
    QVERIFY(s.eventos(QStringLiteral("auth")).isEmpty());
    QVERIFY(s.mensagens().isEmpty());
}

void TestEmail::limparEAbertura()
{
    Ferramentas t;
    // Port 25 is never contacted because nothing is sent. IDIOMA 'T' selects the language whose
    // title and labels are checked below.
    QVERIFY(t.prepara(ini(25, m_certificado), {QStringLiteral("update PARAMETROS set IDIOMA = 'T'")}));
    Janela j;
    // On opening, the first kind is selected, its mailbox is shown and the editor is empty. The
    // clear button empties the editor, and choosing another kind updates the mailbox label.
    QVERIFY(j->rb_SuporteTecnico->isChecked());
    QCOMPARE(j->lbl_EnviaMensagemEmail->text(), QStringLiteral("suporte@velmora.test"));
    QCOMPARE(j->windowTitle(), QStringLiteral("Messaggi dell´Utente"));
    QCOMPARE(j->rb_Opinioes->text(), QStringLiteral("Openioni"));
    QVERIFY(j->re_MensagemSuporteTecnico->toPlainText().isEmpty());
    j->re_MensagemSuporteTecnico->setPlainText(QStringLiteral("algo"));
    j->sbt_LimpaMensagem->click();
    QVERIFY(j->re_MensagemSuporteTecnico->toPlainText().isEmpty());
    j->rb_Sugestoes->click();
    QCOMPARE(j->lbl_EnviaMensagemEmail->text(), QStringLiteral("sugestoes@velmora.test"));
}

QTEST_MAIN(TestEmail)
#include "tst_email.moc"
