// The OFX reader without windows or database: every sample as a bank
// writes it gives exactly its rows; the line rules for dates, amounts and
// memos; the character sets; the line ends; the lines that cannot be read
// and their numbers; the size limit; the import's path checks and texts.

#include "ofxteste.h"

#include "entries/importacaoofx.h"
#include "entries/leitorofx.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace OfxTeste;
using LeitorOFX::Leitura;

namespace {

// A small statement in the SGML form, its lines joined by fim.
QByteArray sgml(const QStringList &corpo, const QByteArray &fim = "\r\n", const QByteArray &charset = "1252",
                const char *codificacao = "windows-1252")
{
    QStringList l = {QStringLiteral("OFXHEADER:100"), QStringLiteral("DATA:OFXSGML"), QStringLiteral("VERSION:102"),
                     QStringLiteral("CHARSET:") + QString::fromLatin1(charset), QString(),
                     QStringLiteral("<OFX>"), QStringLiteral("<BANKTRANLIST>")};
    // The closing tags come after the body, so a body that leaves its own transaction open is
    // still closed by BANKTRANLIST and OFX.
    l << corpo << QStringLiteral("</BANKTRANLIST>") << QStringLiteral("</OFX>");
    // With an empty fim, or with " \t ", the whole statement is a single line. The line-number
    // tests depend on this.
    const QString texto = l.join(QString::fromLatin1(fim));
    // Each character under U+0100 is written as the single byte of that value, and anything above
    // becomes '?'. Any codificacao other than "windows-1252" falls through to UTF-8, which is how
    // the "utf-8" callers get UTF-8 bytes.
    if (QByteArray(codificacao) == "windows-1252") {
        QByteArray b;
        for (const QChar c : texto)
            b += c.unicode() < 0x100 ? char(c.unicode()) : '?';
        return b;
    }
    return texto.toUtf8();
}

QStringList transacao(const QString &data, const QString &valor, const QString &memo)
{
    return {QStringLiteral("<STMTTRN>"), QStringLiteral("<TRNTYPE>OTHER"), QStringLiteral("<DTPOSTED>") + data,
            QStringLiteral("<TRNAMT>") + valor, QStringLiteral("<FITID>1"), QStringLiteral("<MEMO>") + memo,
            QStringLiteral("</STMTTRN>")};
}

} // namespace

// Each slot with a _data twin is run once per row that the _data slot adds, with the row's columns
// fetched by QFETCH.
class TestLeitorOFX : public QObject
{
    Q_OBJECT

private slots:
    // Each expected row is the date as dd/MM/yyyy, the memo, the amount in cents without sign, and
    // D or C. Only a to z are upper-cased, so "PãO" keeps its ã. Inner runs of blanks, as in
    // "TARIFA   AVULSA", are kept.
    void amostras_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("SGML 1.02, CRLF, Windows-1252") << "extrato-sgml102-cp1252.ofx"
            << QStringList{"05/01/2024|PãO DE QUEIJO CAFé|4590|D", "10/01/2024|SALáRIO JANEIRO|120000|C",
                           "15/01/2024|TARIFA   AVULSA|50|D", "20/01/2024|ESTORNO TAXA AçãO|1200|C"};
        QTest::newRow("SGML with closing tags, LF, ISO-8859-1") << "extrato-sgml-fechado-latin1.ofx"
            << QStringList{"01/02/2024|ALUGUEL & CONDOMíNIO|120000|D", "29/02/2024|DEPóSITO <CAIXA> AçAí|4590|C"};
        QTest::newRow("XML 2.11, UTF-8, indented") << "extrato-xml211-utf8.ofx"
            << QStringList{"05/03/2024|PãO DE QUEIJO CAFé|4590|D", "10/03/2024|TED RECEBIDA <EMPRESA & CIA>|350075|C"};
        QTest::newRow("XML on one line") << "extrato-xml-uma-linha.ofx"
            << QStringList{"02/04/2024|FARMáCIA|9999|D", "03/04/2024|PIX RECEBIDO|1050|C"};
        // CR line ends; the second transaction has a NAME and no MEMO.
        QTest::newRow("credit card") << "fatura-cartao.ofx"
            << QStringList{"03/05/2024|COMPRA PARCELA 1/3|25000|D", "07/05/2024|POSTO ESTRELA|3840|D",
                           "10/05/2024|PAGAMENTO FATURA|28840|C"};
        // No memo: no row; no amount: the previous amount and sign carry over.
        QTest::newRow("without memo, without amount") << "sem-memo-sem-valor.ofx"
            << QStringList{"01/06/2024|CONTA DE LUZ|8000|D", "03/06/2024|TARIFA SEM VALOR|1500|D"};
        // Two transactions with the same FITID both give a row: the reader does not drop
        // duplicates.
        QTest::newRow("repeated FITID") << "fitid-repetido.ofx"
            << QStringList{"01/07/2024|CAFE|2000|D", "01/07/2024|CAFE|2000|D"};
    }
    // The non-empty check makes a missing sample fail here. An empty input reads as ok with no
    // rows, so without this check a missing file would only show up as a row mismatch.
    void amostras()
    {
        QFETCH(QString, arquivo);
        QFETCH(QStringList, esperado);
        const QByteArray b = bytes(arquivo);
        QVERIFY(!b.isEmpty());
        const Leitura r = LeitorOFX::Le(b);
        // On failure the message shows the line the reader stopped at.
        QVERIFY2(r.ok(), qPrintable(QString::number(r.linha)));
        QCOMPARE(linhas(r), esperado);
    }

    void amostrasQuebradas_data()
    {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<int>("linha");
        // The expected numbers are lines of the sample files themselves, in their own line ends.
        QTest::newRow("cut inside a tag") << "quebrado-corte-tag.ofx" << 33;
        QTest::newRow("29 February 2023") << "quebrado-data.ofx" << 25;
        QTest::newRow("13-character amount") << "quebrado-valor-13.ofx" << 26;
    }
    void amostrasQuebradas()
    {
        QFETCH(QString, arquivo);
        QFETCH(int, linha);
        const Leitura r = LeitorOFX::Le(bytes(arquivo));
        // Both sides are cast to int so QCOMPARE sees one plain type.
        QCOMPARE(int(r.falha), int(Leitura::Falha::Linha));
        QCOMPARE(r.linha, linha);
        QVERIFY(r.transacoes.isEmpty());  // nothing listed, not even the rows before
    }

    // The failing line in every form, counted in the file's own lines.
    void linhasIlegiveis_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<int>("linha");
        // boa is read first and is valid, so each row below also checks that the good
        // transaction's row is dropped once a later line fails.
        const QStringList boa = transacao("20240105", "-1.00", "BOA");   // lines 8-14
        const auto com = [&boa](const QStringList &t) { return sgml(boa + t); };
        // The second transaction's DTPOSTED stands on line 17, TRNAMT on 18, MEMO on 20.
        QTest::newRow("impossible date") << com(transacao("20230229", "-1.00", "X")) << 17;
        // Month 13 fails at the DTPOSTED line (17), like every bad date.
        QTest::newRow("month 13") << com(transacao("20241301", "-1.00", "X")) << 17;
        QTest::newRow("date of 7 digits") << com(transacao("2024010", "-1.00", "X")) << 17;
        QTest::newRow("letter in the date") << com(transacao("2024O105", "-1.00", "X")) << 17;
        QTest::newRow("amount no number") << com(transacao("20240105", "abc", "X")) << 18;
        QTest::newRow("amount three decimals") << com(transacao("20240105", "-1.234", "X")) << 18;
        QTest::newRow("amount thousands and decimals") << com(transacao("20240105", "1,234.56", "X")) << 18;
        QTest::newRow("amount 13 characters") << com(transacao("20240105", "1234567890.12", "X")) << 18;
        QTest::newRow("amount only a sign") << com(transacao("20240105", "-", "X")) << 18;
        QTest::newRow("amount two minus") << com(transacao("20240105", "--5", "X")) << 18;
        QTest::newRow("empty amount") << com(transacao("20240105", "", "X")) << 18;
        // A memo of only blanks is empty after trimming and fails at its MEMO line (20). A missing
        // memo is not a failure: it just gives no row.
        QTest::newRow("empty memo") << com(transacao("20240105", "-1.00", "   ")) << 20;
        QTest::newRow("memo before any date")
            << sgml({"<STMTTRN>", "<TRNAMT>-1.00", "<MEMO>SEM DATA", "</STMTTRN>"}) << 10;
        QTest::newRow("memo before any amount")
            << sgml({"<STMTTRN>", "<DTPOSTED>20240105", "<MEMO>SEM VALOR", "</STMTTRN>"}) << 10;
        // After boa, STMTTRN is 15, DTPOSTED 16, TRNAMT 17 and NAME 18. An empty NAME standing in
        // for the memo fails like an empty MEMO.
        QTest::newRow("empty name standing for the memo")
            << com({"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>1", "<NAME>", "</STMTTRN>"}) << 18;
        // The lines are OFXHEADER (1), blank (2), OFX (3), STMTTRN (4) and the cut "<DTPOS" (5). A
        // tag left unfinished at the end fails on its own line.
        QTest::newRow("tag cut off by the end") << QByteArray("OFXHEADER:100\n\n<OFX>\n<STMTTRN>\n<DTPOS") << 5;
        // Lone CR ends the lines here: "<OFX>" is 1, "<MEMO>A" is 2, and the cut closing tag is 3.
        QTest::newRow("closing tag cut off") << QByteArray("<OFX>\r<MEMO>A\r</MEM") << 3;
        QTest::newRow("XML cut inside a value")
            << QByteArray("<?xml version=\"1.0\"?>\n<OFX>\n<STMTTRN>\n<DTPOSTED>20240105</DTPOSTED>\n<MEMO>PAD") << 5;
        QTest::newRow("XML not closed")
            << QByteArray("<?xml version=\"1.0\"?>\n<OFX>\n<TRNAMT>1</TRNAMT>\n<MEMO>A</NAME>\n</OFX>\n") << 4;
    }
    // Every row expects the same three things: a line failure, the given line, and no transactions
    // at all.
    void linhasIlegiveis()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(int, linha);
        const Leitura r = LeitorOFX::Le(arquivo);
        QCOMPARE(int(r.falha), int(Leitura::Falha::Linha));
        QCOMPARE(r.linha, linha);
        QVERIFY(r.transacoes.isEmpty());
    }

    // Going by these rows, no decimals means whole units ("1200" is 120000 cents), and a comma is
    // read like a point. One decimal is tens of cents ("10.5" is 1050). A minus gives D, while a
    // plus or no sign gives C.
    void valores_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("lido");
        QTest::addColumn<qint64>("centavos");
        QTest::addColumn<QString>("dc");
        QTest::newRow("-45.90") << "-45.90" << true << qint64(4590) << "D";
        QTest::newRow("-.50") << "-.50" << true << qint64(50) << "D";
        QTest::newRow("+12.00") << "+12.00" << true << qint64(1200) << "C";
        QTest::newRow("1200") << "1200" << true << qint64(120000) << "C";
        QTest::newRow("45,90") << "45,90" << true << qint64(4590) << "C";
        QTest::newRow("10.5") << "10.5" << true << qint64(1050) << "C";
        QTest::newRow("12.") << "12." << true << qint64(1200) << "C";
        // Zero keeps its sign: "-0.00" is 0 cents with D.
        QTest::newRow("-0.00") << "-0.00" << true << qint64(0) << "D";
        // The sign is not counted in the limit. "-999999999.99" has 12 characters after its minus
        // and is read, but the 13-character "9999999999.99" below is refused.
        QTest::newRow("12 characters") << "-999999999.99" << true << qint64(99999999999) << "D";
        QTest::newRow("12 digits") << "999999999999" << true << qint64(99999999999900) << "C";
        QTest::newRow("13 characters") << "9999999999.99" << false << qint64(0) << "";
        QTest::newRow("three decimals") << "1.005" << false << qint64(0) << "";
        QTest::newRow("two points") << "1.000.00" << false << qint64(0) << "";
        QTest::newRow("exponent") << "1e3" << false << qint64(0) << "";
        QTest::newRow("space inside") << "1 000" << false << qint64(0) << "";
        QTest::newRow("minus after plus") << "+-1" << false << qint64(0) << "";
        QTest::newRow("only a point") << "." << false << qint64(0) << "";
    }
    // centavos and dc are fetched only for rows that are read. Refused rows carry 0 and "" that
    // are never compared.
    void valores()
    {
        QFETCH(QString, texto);
        QFETCH(bool, lido);
        const auto v = LeitorOFX::LeValor(texto);
        QCOMPARE(v.has_value(), lido);
        if (lido) {
            QFETCH(qint64, centavos);
            QFETCH(QString, dc);
            QCOMPARE(v->valor.cents(), centavos);
            QCOMPARE(v->debitoCredito, dc);
        }
    }

    // Only the first eight characters are the date, as yyyyMMdd. Time, milliseconds and the
    // bracketed zone after them are ignored. An impossible date, a short one or a leading sign
    // gives a null QDate.
    void datas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("data");
        QTest::newRow("time and zone") << "20240105120000[-3:BRT]" << QDate(2024, 1, 5);
        QTest::newRow("milliseconds") << "20240229235959.999[+5.30:IST]" << QDate(2024, 2, 29);
        QTest::newRow("date alone") << "19991231" << QDate(1999, 12, 31);
        QTest::newRow("not a leap year") << "20230229" << QDate();
        QTest::newRow("day 0") << "20240100" << QDate();
        QTest::newRow("year 0") << "00000101" << QDate();
        QTest::newRow("short") << "202401" << QDate();
        QTest::newRow("sign") << "+2024010" << QDate();
    }
    void datas()
    {
        QFETCH(QString, texto);
        QFETCH(QDate, data);
        QCOMPARE(LeitorOFX::LeData(texto), data);
    }

    // Letters outside a to z, such as ã, é and ÿ, are left as they are. Digits, slashes, '$' and
    // commas pass unchanged.
    void memos_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("memo");
        QTest::newRow("a to z only") << "Pão de queijo café ÿ" << "PãO DE QUEIJO CAFé ÿ";
        // The memo is cut to 100 characters after upper-casing: 120 x's become 100 X's.
        QTest::newRow("120 characters kept to 100") << QString(120, u'x') << QString(100, u'X');
        // The 150 characters are taken before trimming: the leading blanks count.
        QTest::newRow("150 taken, then trimmed") << QString(60, u' ') + QString(100, u'a') << QString(90, u'A');
        QTest::newRow("digits and signs") << "pix 12/03 - r$ 5,00" << "PIX 12/03 - R$ 5,00";
    }
    void memos()
    {
        QFETCH(QString, texto);
        QFETCH(QString, memo);
        QCOMPARE(LeitorOFX::LeMemo(texto), memo);
    }

    // "Pão de queijo café" gives the same memo from every character set a
    // bank may send it in: UTF-8 bytes whatever the header names.
    void conjuntosDeCaracteres_data()
    {
        // Every row carries the same transaction, so the expected row is identical whatever the
        // bytes and header.
        QTest::addColumn<QByteArray>("arquivo");
        const QStringList t = transacao("20240105", "-45.90", QStringLiteral("Pão de queijo café"));
        QTest::newRow("Windows-1252 bytes, header 1252") << sgml(t);
        // Header "NONE" still decodes single-byte Windows-1252.
        QTest::newRow("Windows-1252 bytes, no header") << sgml(t, "\r\n", "NONE");
        QTest::newRow("Latin-1 bytes, header ISO-8859-1") << sgml(t, "\n", "ISO-8859-1");
        // UTF-8 bytes under a 1252 header still give ã and é, so the bytes win over the header.
        QTest::newRow("UTF-8 bytes, header 1252") << sgml(t, "\r\n", "1252", "utf-8");
        // The UTF-8 byte order mark is placed before OFXHEADER and must not disturb the header
        // lines.
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + sgml(t, "\n", "NONE", "utf-8");
        // The XML declaration says ISO-8859-1 but the bytes are UTF-8, and the expected memo is
        // the UTF-8 reading.
        QTest::newRow("XML declared ISO-8859-1, UTF-8 bytes")
            << QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><OFX><STMTTRN><DTPOSTED>20240105"
                              "</DTPOSTED><TRNAMT>-45.90</TRNAMT><MEMO>Pão de queijo café</MEMO></STMTTRN></OFX>")
                   .toUtf8();
    }
    void conjuntosDeCaracteres()
    {
        QFETCH(QByteArray, arquivo);
        const Leitura r = LeitorOFX::Le(arquivo);
        QVERIFY(r.ok());
        QCOMPARE(linhas(r), QStringList{"05/01/2024|PãO DE QUEIJO CAFé|4590|D"});
    }

    // The bytes are put in after sgml() has built the statement, so they reach the reader raw and
    // are not re-encoded. They make the whole memo, since the transaction's memo was empty.
    void windows1252Alem()
    {
        // The bytes Latin-1 leaves to controls: the euro sign and the quotes.
        const QByteArray b = sgml(transacao("20240105", "-1", QString()))
                                 .replace("<MEMO>", "<MEMO>\x80 \x93ok\x94 \x8a");
        const Leitura r = LeitorOFX::Le(b);
        QVERIFY(r.ok());
        // "ok" is upper-cased, but Š, € and the curly quotes are outside a to z and stay.
        QCOMPARE(r.transacoes.value(0).memo, QStringLiteral("€ “OK” Š"));
        // ISO-8859-1 has controls there: they become blanks.
        QByteArray latin = b;
        latin.replace("CHARSET:1252", "CHARSET:ISO-8859-1");
        // Each of the four bytes becomes a blank, and trimming removes the blanks at both ends,
        // leaving "OK".
        QCOMPARE(LeitorOFX::Le(latin).transacoes.value(0).memo, QStringLiteral("OK"));
    }

    // Every tag on a line of its own whatever ends the lines.
    void finsDeLinha_data()
    {
        QTest::addColumn<QByteArray>("fim");
        QTest::newRow("CRLF") << QByteArray("\r\n");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("one line") << QByteArray("");
        // Blanks and tabs between tags do not break lines, so this row is read as a single line,
        // like "".
        QTest::newRow("blanks and tabs") << QByteArray(" \t ");
    }
    void finsDeLinha()
    {
        QFETCH(QByteArray, fim);
        // Two transactions check that a tag followed by another on the same line still ends the
        // value before it.
        const QStringList t = transacao("20240105", "-45.90", "Padaria") + transacao("20240106", "7", "Pix");
        const Leitura r = LeitorOFX::Le(sgml(t, fim));
        QVERIFY(r.ok());
        QCOMPARE(linhas(r), (QStringList{"05/01/2024|PADARIA|4590|D", "06/01/2024|PIX|700|C"}));
        // A failing line is counted the same way: on one line it is line 1.
        const Leitura f = LeitorOFX::Le(sgml(transacao("20240105", "x", "Padaria"), fim));
        QCOMPARE(int(f.falha), int(Leitura::Falha::Linha));
        QCOMPARE(f.linha, fim.contains('\r') || fim.contains('\n') ? 11 : 1);
    }

    // NAME is used only when the same transaction has no MEMO, in either order. Neither NAME nor
    // MEMO gives no row.
    void nomeNoLugarDoMemo_data()
    {
        QTest::addColumn<QStringList>("corpo");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("name only") << QStringList{"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>-3", "<NAME>Loja",
                                                  "</STMTTRN>"}
                                   << QStringList{"05/01/2024|LOJA|300|D"};
        QTest::newRow("name and memo: the memo") << QStringList{"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>-3",
                                                                "<NAME>Loja", "<MEMO>Compra", "</STMTTRN>"}
                                                 << QStringList{"05/01/2024|COMPRA|300|D"};
        QTest::newRow("memo before name") << QStringList{"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>-3",
                                                         "<MEMO>Compra", "<NAME>Loja", "</STMTTRN>"}
                                          << QStringList{"05/01/2024|COMPRA|300|D"};
        QTest::newRow("neither") << QStringList{"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>-3", "</STMTTRN>"}
                                 << QStringList{};
        // The first transaction has no memo or name and gives no row. The next one's NAME does not
        // reach back to it.
        QTest::newRow("name of the next one not carried back")
            << QStringList{"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>-3", "</STMTTRN>", "<STMTTRN>",
                           "<DTPOSTED>20240106", "<TRNAMT>4", "<NAME>Outra", "</STMTTRN>"}
            << QStringList{"06/01/2024|OUTRA|400|C"};
        // A NAME outside any STMTTRN is ignored, and the date and amount after it give no row
        // without a memo.
        QTest::newRow("name outside a transaction") << QStringList{"<NAME>Banco", "<DTPOSTED>20240105", "<TRNAMT>1"}
                                                    << QStringList{};
    }
    void nomeNoLugarDoMemo()
    {
        QFETCH(QStringList, corpo);
        QFETCH(QStringList, esperado);
        const Leitura r = LeitorOFX::Le(sgml(corpo));
        QVERIFY(r.ok());
        QCOMPARE(linhas(r), esperado);
    }

    // The memo's 150 characters are taken before it is trimmed, and a
    // value runs on past its line's end: through the whole reader, in both
    // forms, with a NAME standing for the MEMO too.
    void memoPeloLeitor_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("memo");
        // 60 blanks and 100 a's make 160 characters. 150 are taken and trimmed, giving 90 letters.
        const QString brancos = QString(60, u' ') + QString(100, u'a');
        const QString noventa(90, u'A');
        // Builds an SGML statement whose transaction has a NAME and no MEMO, with a chosen line
        // end.
        const auto comNome = [](const QString &nome, const QByteArray &fim = "\r\n") {
            return sgml({"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>-1", "<NAME>" + nome, "</STMTTRN>"}, fim);
        };
        // The value is put in as is between the opening and closing tag, so a line end in it stays
        // inside the XML element.
        const auto xml = [](const QString &tag, const QString &valor) {
            return (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<OFX>\n<STMTTRN>\n"
                                   "<DTPOSTED>20240105</DTPOSTED>\n<TRNAMT>-1</TRNAMT>\n<")
                    + tag + QLatin1Char('>') + valor + QStringLiteral("</") + tag
                    + QStringLiteral(">\n</STMTTRN>\n</OFX>\n"))
                .toUtf8();
        };
        QTest::newRow("SGML memo after 60 blanks") << sgml(transacao("20240105", "-1", brancos)) << noventa;
        QTest::newRow("SGML name after 60 blanks") << comNome(brancos) << noventa;
        QTest::newRow("XML memo after 60 blanks") << xml("MEMO", brancos) << noventa;
        QTest::newRow("XML name after 60 blanks") << xml("NAME", brancos) << noventa;
        // The continuation line joins the value after one blank. The CRLF counts as a single
        // blank, which is what the 150-character row below needs: 60 + 30 + 1 + 59.
        QTest::newRow("SGML memo on two lines")
            << sgml({"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>-1", "<MEMO>LINHA UM", "LINHA DOIS", "</STMTTRN>"})
            << "LINHA UM LINHA DOIS";
        // With no closing tag, the value runs on over the line end until the next tag, FITID.
        QTest::newRow("SGML memo on two lines, LF, no closing tag")
            << sgml({"<STMTTRN>", "<DTPOSTED>20240105", "<TRNAMT>-1", "<MEMO>LINHA UM", "LINHA DOIS", "<FITID>9"},
                    "\n")
            << "LINHA UM LINHA DOIS";
        // A lone CR inside the name acts as a line end and becomes one blank.
        QTest::newRow("SGML name on two lines, CR") << comNome("Loja\rdo centro", "\r") << "LOJA DO CENTRO";
        QTest::newRow("XML memo on two lines") << xml("MEMO", "LINHA UM\nLINHA DOIS") << "LINHA UM LINHA DOIS";
        // The line that carries on counts in the 150: 60 blanks, 30 letters,
        // the line end's blank and 59 letters of the next line.
        QTest::newRow("SGML memo of 150 over two lines")
            << sgml(transacao("20240105", "-1", QString(60, u' ') + QString(30, u'b') + "\r\n" + QString(100, u'c')))
            << QString(30, u'B') + u' ' + QString(59, u'C');
    }
    // Exactly one transaction is expected, so a value that runs on must not open a second row.
    void memoPeloLeitor()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, memo);
        const Leitura r = LeitorOFX::Le(arquivo);
        QVERIFY2(r.ok(), qPrintable(QString::number(r.linha)));
        QCOMPARE(r.transacoes.size(), 1);
        QCOMPARE(r.transacoes.at(0).memo, memo);
    }

    // A statement in UTF-16 or UTF-32 is read as any other: never an empty
    // list for a file that has transactions.
    void codificacoesLargas_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        // The SGML text is built as UTF-8 with header NONE and decoded back, so it can be
        // re-encoded in each wide form.
        const QString sgmlTexto = QString::fromUtf8(
            sgml(transacao("20240105", "-45.90", QStringLiteral("Pão de queijo café")), "\r\n", "NONE", "utf-8"));
        const QString xmlTexto = QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n<OFX><STMTTRN><DTPOSTED>20240105</DTPOSTED>"
            "<TRNAMT>-45.90</TRNAMT><MEMO>Pão de queijo café</MEMO></STMTTRN></OFX>");
        // Encodes the text in the given wide form, with or without a byte order mark.
        const auto em = [](const QString &texto, QStringConverter::Encoding codificacao, bool bom) {
            QStringEncoder e(codificacao, bom ? QStringEncoder::Flag::WriteBom : QStringEncoder::Flag::Default);
            return QByteArray(e.encode(texto));
        };
        QTest::newRow("SGML UTF-16LE with BOM") << em(sgmlTexto, QStringConverter::Utf16LE, true);
        QTest::newRow("SGML UTF-16BE with BOM") << em(sgmlTexto, QStringConverter::Utf16BE, true);
        QTest::newRow("SGML UTF-32LE with BOM") << em(sgmlTexto, QStringConverter::Utf32LE, true);
        // Without a BOM the reader must tell UTF-16LE from the bytes alone, and still give the
        // row, not an empty list.
        QTest::newRow("SGML UTF-16LE without BOM") << em(sgmlTexto, QStringConverter::Utf16LE, false);
        QTest::newRow("XML UTF-16LE with BOM") << em(xmlTexto, QStringConverter::Utf16LE, true);
        // Big-endian without a BOM, and the declaration names only "UTF-16".
        QTest::newRow("XML UTF-16BE without BOM") << em(xmlTexto, QStringConverter::Utf16BE, false);
    }
    void codificacoesLargas()
    {
        QFETCH(QByteArray, arquivo);
        const Leitura r = LeitorOFX::Le(arquivo);
        QVERIFY2(r.ok(), qPrintable(QString::number(r.linha)));
        QCOMPARE(linhas(r), QStringList{"05/01/2024|PãO DE QUEIJO CAFé|4590|D"});
    }

    // Control characters in a value are read as blanks, in both forms: no
    // entry, report or sheet gets them.
    void controles_data()
    {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QString>("memo");
        // The NUL becomes a blank, which separates "PAO" from "DE QUEIJO".
        QTest::newRow("NUL inside the memo")
            << sgml(transacao("20240105", "-1", QStringLiteral("PAO") + QChar(0) + QStringLiteral("DE QUEIJO")))
            << "PAO DE QUEIJO";
        // The literal is split so "\x07" and "\x7f" do not swallow the following C and D as hex
        // digits. ESC, BEL and DEL each become a blank, while "[1m" is kept and upper-cased to
        // "[1M".
        QTest::newRow("escape, bell, DEL")
            << sgml(transacao("20240105", "-1", QStringLiteral("A\x1b[1mB\x07" "C\x7f" "D"))) << "A [1MB C D";
        // The two trailing NULs become blanks and are trimmed, leaving "X".
        QTest::newRow("NUL only") << sgml(transacao("20240105", "-1", QStringLiteral("X") + QChar(0) + QChar(0)))
                                  << "X";
        // QByteArrayLiteral takes its size from the literal, so the embedded \0 reaches the reader
        // instead of ending the bytes.
        QTest::newRow("XML with a NUL")
            << QByteArrayLiteral("<?xml version=\"1.0\"?><OFX><STMTTRN><DTPOSTED>20240105</DTPOSTED><TRNAMT>1"
                                 "</TRNAMT><MEMO>PIX\0RECEBIDO\x01</MEMO></STMTTRN></OFX>")
            << "PIX RECEBIDO";
    }
    void controles()
    {
        QFETCH(QByteArray, arquivo);
        QFETCH(QString, memo);
        const Leitura r = LeitorOFX::Le(arquivo);
        QVERIFY2(r.ok(), qPrintable(QString::number(r.linha)));
        QCOMPARE(r.transacoes.size(), 1);
        QCOMPARE(r.transacoes.at(0).memo, memo);
        // Beyond the exact text, no character of category Other_Control may survive.
        for (const QChar c : r.transacoes.at(0).memo)
            QVERIFY(c.category() != QChar::Other_Control);
    }

    // A statement with no STMTTRN reads as ok with no rows.
    void semTransacoes()
    {
        const Leitura r = LeitorOFX::Le(sgml({"<STMTRS>", "<CURDEF>BRL", "</STMTRS>"}));
        QVERIFY(r.ok());
        QVERIFY(r.transacoes.isEmpty());
        // So do empty bytes: emptiness is not a failure.
        QVERIFY(LeitorOFX::Le(QByteArray()).ok());
    }

    void tamanho()
    {
        // One byte over TamanhoMaximo is refused as Grande.
        QByteArray grande(LeitorOFX::TamanhoMaximo + 1, ' ');
        QCOMPARE(int(LeitorOFX::Le(grande).falha), int(Leitura::Falha::Grande));
        // Exactly TamanhoMaximo bytes of blanks is accepted.
        grande.chop(1);
        QVERIFY(LeitorOFX::Le(grande).ok());

        // A file of 17 MB is refused by its size, before its bytes are read.
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("grande.ofx"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // resize gives a 17 MiB file without writing its bytes.
        QVERIFY(f.resize(17 * 1024 * 1024));
        f.close();
        const Leitura r = ImportacaoOFX::LeArquivo(caminho);
        QCOMPARE(int(r.falha), int(Leitura::Falha::Grande));
        // The size message is the title, a CR, and "> 16 MB", with the title in the given
        // language.
        QCOMPARE(ImportacaoOFX::MensagemLeitura(r, QStringLiteral("P")), QStringLiteral("Arquivo Inválido\r> 16 MB"));
        QCOMPARE(ImportacaoOFX::MensagemLeitura(r, QStringLiteral("I")), QStringLiteral("Invalid File\r> 16 MB"));
    }

    // The language codes P, I, E, F and T each give a title and the word for line, followed by the
    // number.
    void mensagemDaLinha_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("texto");
        QTest::newRow("P") << "P" << "Arquivo Inválido\rlinha 25";
        QTest::newRow("I") << "I" << "Invalid File\rline 25";
        QTest::newRow("E") << "E" << "Archivo No Válido\rlínea 25";
        QTest::newRow("F") << "F" << "Fichier Non Valide\rligne 25";
        QTest::newRow("T") << "T" << "File Non Valido\rriga 25";
    }
    void mensagemDaLinha()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, texto);
        const Leitura r = LeitorOFX::Le(bytes(QStringLiteral("quebrado-data.ofx")));
        QCOMPARE(ImportacaoOFX::MensagemLeitura(r, idioma), texto);
    }

    void verificacaoDoCaminho_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QString>("caminho");   // relative to a folder holding maio.ofx, maio.OFX.txt, maio.txt, pasta.ofx/
        QTest::addColumn<int>("resultado");
        using V = ImportacaoOFX::Verificacao;
        // The account is checked first: an empty account gives ContaVazia even though nada.ofx is
        // not there.
        QTest::newRow("empty account first") << "" << "nada.ofx" << int(V::ContaVazia);
        QTest::newRow("typed path") << "5" << "maio.ofx" << int(V::Aceita);
        // "maio.OFX.txt" is accepted, and "maio.ofx" too, so ".OFX" is matched in any case
        // anywhere in the name, not only at the end.
        QTest::newRow(".OFX inside the name") << "5" << "maio.OFX.txt" << int(V::Aceita);
        QTest::newRow("no .OFX") << "5" << "maio.txt" << int(V::ArquivoInvalido);
        QTest::newRow("missing") << "5" << "junho.ofx" << int(V::ArquivoNaoEncontrado);
        // MAIO.OFX is not one of the files created below, and the expected result is
        // ArquivoNaoEncontrado.
        QTest::newRow("upper-cased is another file") << "5" << "MAIO.OFX" << int(V::ArquivoNaoEncontrado);
        // A folder whose name has .ofx counts as not found.
        QTest::newRow("a folder is no file") << "5" << "pasta.ofx" << int(V::ArquivoNaoEncontrado);
        // An empty path is not found, not invalid.
        QTest::newRow("empty path") << "5" << "" << int(V::ArquivoNaoEncontrado);
    }
    void verificacaoDoCaminho()
    {
        QFETCH(QString, conta);
        QFETCH(QString, caminho);
        QFETCH(int, resultado);
        QTemporaryDir pasta;
        // Opening for writing creates each file empty. Each QFile closes when it leaves the loop
        // body.
        for (const char *n : {"maio.ofx", "maio.OFX.txt", "maio.txt"}) {
            QFile f(pasta.filePath(QLatin1String(n)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir(pasta.path()).mkdir(QStringLiteral("pasta.ofx")));
        // An empty caminho is passed as an empty string. pasta.filePath("") would give the folder
        // itself instead.
        const QString completo = caminho.isEmpty() ? QString() : pasta.filePath(caminho);
        QCOMPARE(int(ImportacaoOFX::VerificaImportacao(conta, completo)), resultado);
    }

    // Only the four "select all" captions return true. The deselect ones and "" return false.
    void legendaMarcaTodos()
    {
        for (const char *l : {"Marca Todos", "Select All", "Sélectionner Tout", "Selezionare Tutti"})
            QVERIFY2(ImportacaoOFX::LegendaMarcaTodos(QString::fromUtf8(l)), l);
        for (const char *l : {"Desmarca Todos", "Deselect All", "Déselectionner Tout", "Deselezionare Tutti", ""})
            QVERIFY2(!ImportacaoOFX::LegendaMarcaTodos(QString::fromUtf8(l)), l);
    }
};

// The tests run with a QCoreApplication and no GUI, so no window is needed.
QTEST_GUILESS_MAIN(TestLeitorOFX)
#include "tst_leitorofx.moc"
