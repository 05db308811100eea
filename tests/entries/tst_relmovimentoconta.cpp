// The account's entries of a period: the order from the list's sort index,
// the selection (account and both dates bound), the printout (through PDF
// and pdftotext), the spreadsheet (read back through openpyxl) and the
// period dialog over the entry form.

#include "core/arquivoexcel.h"
#include "core/caixamensagem.h"
#include "core/previarelatorio.h"
#include "core/relatoriocomum.h"
#include "core/tiposmensagem.h"
#include "entries/frmmovimentocadastra.h"
#include "entries/frmrelperiodomovimentocadastro.h"
#include "entries/relmovimentoconta.h"
#include "lancamentoteste.h"
#include "platform/clientdataset.h"
#include "platform/desktopfiles.h"
#include "platform/report/reportexport.h"
#include "tests/xlsx/xlsxdump.h"

#include <QDateEdit>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QProgressBar>
#include <QProcess>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace RM = RelMovimentoConta;

namespace {

// An entry with its own dates (effective date null when invalid).
bool entrada(LancamentoTeste &t, int seq, int conta, const QDate &mov, const QDate &efe, const QString &desc,
             const QString &dc, const QString &baixado, const QString &valor, bool imagem = false)
{
    // One entry with category 7 and subcategory 3 fixed, and the same value as both planned and
    // realised. A null QVariant of the column's type binds SQL NULL for a missing effective date
    // or image. Any other image is the four bytes "jpeg".
    return t.m.executa(QStringLiteral("insert into MOVIMENTO (MOV_CODCON, MOV_DATMOV, MOV_DATEFE, MOV_CODCAT, "
                                      "MOV_SUBCAT, MOV_DESMOV, MOV_VALPRE, MOV_VALREA, MOV_DEBCRE, MOV_BAIXADO, "
                                      "MOV_SEQUE, MOV_IMAGEM2) values (?, ?, ?, 7, 3, ?, ?, ?, ?, ?, ?, ?)"),
                       {conta, mov, efe.isValid() ? QVariant(efe) : QVariant(QMetaType(QMetaType::QDate)), desc,
                        valor, valor, dc, baixado, seq,
                        imagem ? QVariant(QByteArray("jpeg")) : QVariant(QMetaType(QMetaType::QByteArray))});
}

// The year defaults to 2024, a leap year, so d(29, 2) is a valid date.
QDate d(int dia, int mes, int ano = 2024)
{
    return QDate(ano, mes, dia);
}

// The March 2024 entries of account 5 around the ends of the month, and one
// of another account.
bool marco(LancamentoTeste &t)
{
    // Entries 1 to 5 are on account 5 and straddle the ends of March. By movement date, March
    // holds 2, 3 and 4. By effective date it holds 1 (02/03), 2 and 5 (31/03); 3 has no effective
    // date and 4's is 01/04. Entry 6 is on account 6 and must never appear.
    return t.m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (6, 'OUTRA')"))
           && entrada(t, 1, 5, d(29, 2), d(2, 3), QStringLiteral("FEVEREIRO"), "D", "S", "1.00")
           && entrada(t, 2, 5, d(1, 3), d(1, 3), QStringLiteral("PRIMEIRO DE MARCO"), "D", "S", "100.00", true)
           && entrada(t, 3, 5, d(15, 3), QDate(), QStringLiteral("MEIO SEM EFETIVACAO"), "C", "N", "0.10")
           && entrada(t, 4, 5, d(31, 3), d(1, 4), QStringLiteral("ULTIMO DE MARCO"), "C", "S", "39.90")
           && entrada(t, 5, 5, d(1, 4), d(31, 3), QStringLiteral("ABRIL"), "D", "N", "2.00")
           && entrada(t, 6, 6, d(10, 3), d(10, 3), QStringLiteral("OUTRA CONTA"), "D", "S", "5.00");
}

// The descriptions in the order the selection holds its rows, which is the order the sort checks
// compare.
QStringList descricoes(const RM::Selecao &s)
{
    QStringList r;
    for (int i = 0; i < s.linhas.rowCount(); ++i)
        r << s.linhas.value(i, QStringLiteral("MOV_DESMOV")).toString();
    return r;
}

// A March 2024 period with a header padded by blanks. The printout is checked for the words only,
// and "ORDEM" is the order text it must show.
RM::Contexto contexto(const QString &idioma, const QString &ordem = QStringLiteral("ORDEM"))
{
    RM::Contexto c;
    c.idioma = idioma;
    c.inicio = d(1, 3);
    c.fim = d(31, 3);
    c.ordem = ordem;
    c.cabecalho = QStringLiteral("  MINHA EMPRESA  ");
    c.rodape = QStringLiteral("RODAPE");
    return c;
}

// Saves the report as a PDF in pasta and runs pdftotext -layout, writing to standard output.
// Returns empty when saving fails, with erro filled, or when pdftotext gives no output within 30
// seconds. Pages in the text are separated by form feeds.
QString pdfTexto(Report &r, const QString &pasta, QString *erro)
{
    const QString pdf = pasta + QStringLiteral("/r.pdf");
    if (!ReportExport::save(r, ReportFormat::Pdf, pdf, erro))
        return QString();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads a cell of the dumped sheet by its reference, such as "B1". It is an empty object when the
// dump has no such cell.
QJsonObject celula(const QJsonObject &folha, const char *ref)
{
    return folha.value(QStringLiteral("cells")).toObject().value(QLatin1String(ref)).toObject();
}

QString valor(const QJsonObject &folha, const char *ref)
{
    const QJsonValue v = celula(folha, ref).value(QStringLiteral("value"));
    // Numbers are written with two decimals and a dot, so a cell holding 100 reads "100.00". Text
    // is returned as it is, and an absent cell reads empty.
    return v.isDouble() ? QString::number(v.toDouble(), 'f', 2) : v.toString();
}

// The entry form on account 5 with the program's clock at a day of 2024.
struct Ficha
{
    // QPointer becomes null if the form is deleted elsewhere, and deleting null does nothing.
    QPointer<TfrmMovimentoCadastra> f;
    explicit Ficha(const QDate &hoje)
    {
        // The program's clock is fixed at 09:00 of the given day. The dialog's default period
        // comes from it: on 15/03 it proposes 01/03 to 31/03.
        Principal::DefineRelogio([hoje] { return QDateTime(hoje, QTime(9, 0)); });
        f = new TfrmMovimentoCadastra;
        f->show();
        f->edt_ContaCodigo->setText(QStringLiteral("5"));
        // Loads account 5 by typing its code and running the account lookup.
        f->sbt_MovimentoContaPesquisaClick();
    }
    ~Ficha()
    {
        delete f.data();
        // Puts the clock back to the test's own today at 10:00, not to the real time.
        Principal::DefineRelogio([] { return QDateTime(LancamentoTeste::hoje(), QTime(10, 0)); });
    }
    TfrmMovimentoCadastra *operator->() const { return f; }
};

} // namespace

class TestRelMovimentoConta : public QObject
{
    Q_OBJECT

private slots:
    // Before every test: the report's row counter goes back to 1, the total-pages text is emptied,
    // and desktop opening of files is turned off, so exported files are not opened.
    void init()
    {
        LinhaRelatorio = 1;
        TextoTotalPaginas.clear();
        DesktopFiles::setOpeningEnabled(false);
    }

    void ordemSql_data()
    {
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QString>("ordem");
        // The index is a list column plus _ASC or _DESC. _DESC adds "desc" and _ASC adds no
        // keyword.
        QTest::newRow("description desc") << "MOV_DESMOV_DESC" << " order by MOV_DESMOV desc";
        QTest::newRow("movement date") << "MOV_DATMOV_ASC" << " order by MOV_DATMOV";
        QTest::newRow("image asc") << "IMAGEM_ASC" << " order by IMAGEM";
        QTest::newRow("posted desc") << "BAIXADO_DESC" << " order by BAIXADO desc";
        QTest::newRow("observation") << "MOV_OBSERVACAO_ASC" << " order by MOV_OBSERVACAO";
        // A column the list does not have, a name without a direction, the text with a semicolon
        // and an empty index all give no order clause at all.
        QTest::newRow("not a list column") << "MOV_SALDO_ASC" << "";
        QTest::newRow("no direction") << "MOV_DESMOV" << "";
        QTest::newRow("anything else") << "MOV_DESMOV; delete from MOVIMENTO_ASC" << "";
        QTest::newRow("empty") << "" << "";
    }

    void ordemSql()
    {
        QFETCH(QString, indice);
        QFETCH(QString, ordem);
        QCOMPARE(RM::OrdemSql(indice), ordem);
        // The full query for the movement basis ends with the same clause.
        QVERIFY(RM::SqlSelecao(RM::BaseData::Movimento, indice).endsWith(ordem));
    }

    void selecao_data()
    {
        QTest::addColumn<int>("base");
        QTest::addColumn<QDate>("inicio");
        QTest::addColumn<QDate>("fim");
        QTest::addColumn<QString>("indice");
        QTest::addColumn<QStringList>("esperadas");
        // The basis goes through the data table as an int and is cast back to RM::BaseData in the
        // test.
        const int mov = int(RM::BaseData::Movimento), efe = int(RM::BaseData::Efetivacao);
        // 01/03 and 29/02 are effective in March; ABRIL on 31/03.
        QTest::newRow("movement: both ends kept, 29/02 and 01/04 dropped")
            << mov << d(1, 3) << d(31, 3) << "MOV_DATMOV_ASC"
            << QStringList{"PRIMEIRO DE MARCO", "MEIO SEM EFETIVACAO", "ULTIMO DE MARCO"};
        // On the effective basis the order is by MOV_DATEFE: 01/03, 02/03 and 31/03. MEIO, with no
        // effective date, and ULTIMO, effective 01/04, are left out.
        QTest::newRow("effective: by MOV_DATEFE only, none without one")
            << efe << d(1, 3) << d(31, 3) << "MOV_DATEFE_ASC"
            << QStringList{"PRIMEIRO DE MARCO", "FEVEREIRO", "ABRIL"};
        // A one-day period whose first and last day are equal. With an empty index there is no
        // order clause, so the rows are compared as a set.
        QTest::newRow("one day") << mov << d(15, 3) << d(15, 3) << "" << QStringList{"MEIO SEM EFETIVACAO"};
        QTest::newRow("description desc") << mov << d(1, 3) << d(31, 3) << "MOV_DESMOV_DESC"
                                          << QStringList{"ULTIMO DE MARCO", "PRIMEIRO DE MARCO", "MEIO SEM EFETIVACAO"};
        // Rows of equal keys in any order: "A|B".
        QTest::newRow("without images first") << mov << d(1, 3) << d(31, 3) << "IMAGEM_ASC"
                                              << QStringList{"MEIO SEM EFETIVACAO|ULTIMO DE MARCO",
                                                             "PRIMEIRO DE MARCO"};
        QTest::newRow("with images first") << mov << d(1, 3) << d(31, 3) << "IMAGEM_DESC"
                                           << QStringList{"PRIMEIRO DE MARCO",
                                                          "MEIO SEM EFETIVACAO|ULTIMO DE MARCO"};
        // Posted entries 2 and 4 tie first on the descending BAIXADO value; the unposted MEIO
        // comes last.
        QTest::newRow("posted desc") << mov << d(1, 3) << d(31, 3) << "BAIXADO_DESC"
                                     << QStringList{"PRIMEIRO DE MARCO|ULTIMO DE MARCO", "MEIO SEM EFETIVACAO"};
        // Realised values descending: 100,00, 39,90, then 0,10.
        QTest::newRow("realised desc") << mov << d(1, 3) << d(31, 3) << "MOV_VALREA_DESC"
                                       << QStringList{"PRIMEIRO DE MARCO", "ULTIMO DE MARCO", "MEIO SEM EFETIVACAO"};
        // May has no entries. The selection is empty, and conta() returns an empty string.
        QTest::newRow("nothing") << mov << d(1, 5) << d(31, 5) << "" << QStringList{};
    }

    void selecao()
    {
        QFETCH(int, base);
        QFETCH(QDate, inicio);
        QFETCH(QDate, fim);
        QFETCH(QString, indice);
        QFETCH(QStringList, esperadas);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        RM::Selecao s;
        QString erro;
        // Runs on the test database's connection for account 5. erro carries the reason when the
        // selection fails.
        QVERIFY2(RM::Seleciona(t.m.dm->connectionName(), 5, inicio, fim, RM::BaseData(base), indice, &s, &erro),
                 qPrintable(erro));
        QStringList vistas = descricoes(s);
        // With no order the rows are compared as a set, both lists sorted.
        if (indice.isEmpty()) {
            QStringList b = esperadas;
            vistas.sort();
            b.sort();
            QCOMPARE(vistas, b);
        } else {
            // Each group of equal keys, sorted within, in its place.
            int k = 0;
            for (const QString &grupo : esperadas) {
                QStringList g = grupo.split(QLatin1Char('|'));
                QStringList v = vistas.mid(k, g.size());
                g.sort();
                v.sort();
                k += int(g.size());
                QCOMPARE(v, g);
            }
            QCOMPARE(k, int(vistas.size()));
        }
        // The account comes from the rows, so it is "5" when any were selected and empty
        // otherwise.
        QCOMPARE(s.conta(), esperadas.isEmpty() ? QString() : QStringLiteral("5"));
    }

    void valoresETotais()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        RM::Selecao s;
        QVERIFY(RM::Seleciona(t.m.dm->connectionName(), 5, d(1, 3), d(31, 3), RM::BaseData::Movimento,
                              QStringLiteral("MOV_DATMOV_ASC"), &s, nullptr));
        // 100 debit, 0.10 and 39.90 credit: debits and credits alike.
        QCOMPARE(s.totalRealizado.cents(), 14000);
        QCOMPARE(s.totalPrevisto.cents(), 14000);
        // Realised values are held in cents: 100.00 reads 10000.
        QCOMPARE(s.linhas.value(0, QStringLiteral("MOV_VALREA")).toLongLong(), 10000);
        // Derived columns: BAIXADO turns S and N into words, IMAGEM is "S" for entry 2 and null
        // otherwise, and a missing effective date stays null.
        QCOMPARE(s.linhas.value(0, QStringLiteral("BAIXADO")).toString(), QStringLiteral("SIM"));
        QCOMPARE(s.linhas.value(1, QStringLiteral("BAIXADO")).toString(), QString::fromUtf8("NÂO"));
        QCOMPARE(s.linhas.value(0, QStringLiteral("IMAGEM")).toString(), QStringLiteral("S"));
        QVERIFY(s.linhas.value(1, QStringLiteral("IMAGEM")).isNull());
        QVERIFY(s.linhas.value(1, QStringLiteral("MOV_DATEFE")).isNull());
        QCOMPARE(s.linhas.value(2, QStringLiteral("MOV_DEBCRE")).toString(), QStringLiteral("C"));
    }

    void impressao()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        // An 80-character description. The printout must cut it to 65 characters.
        const QString longa = QStringLiteral("DESCRICAO DE OITENTA CARACTERES ").repeated(3).left(80);
        QVERIFY(entrada(t, 7, 5, d(20, 3), d(20, 3), longa, "D", "S", "0.00"));
        // Forty credits of 0,00 on 02/03, named LINHA 00 to LINHA 39. With the three March entries
        // and the long one they make 44 rows over two pages, and the totals stay at 140,00.
        for (int i = 0; i < 40; ++i)
            QVERIFY(entrada(t, 100 + i, 5, d(2, 3), d(2, 3), QStringLiteral("LINHA %1").arg(i, 2, 10, QLatin1Char('0')),
                            "C", "N", "0.00"));
        RM::Selecao s;
        QVERIFY(RM::Seleciona(t.m.dm->connectionName(), 5, d(1, 3), d(31, 3), RM::BaseData::Movimento,
                              QStringLiteral("MOV_DATMOV_ASC"), &s, nullptr));
        QCOMPARE(s.quantidade(), 44);
        RM::TfrmRelImpressaoMovimentoCadastro r(&s, contexto(QStringLiteral("P")));
        Report &rel = r.relatorio();
        QCOMPARE(rel.orientation, ReportOrientation::Landscape);
        // prepare returns the page count.
        QCOMPARE(rel.prepare(), 2);
        const QList<ReportPage> paginas = rel.pages();
        QCOMPARE(paginas.size(), 2);
        // Detail rows: debits red, credits hot light; marks as the row says.
        int linhas = 0;
        for (const ReportPage &p : paginas) {
            const auto datas = p.findAll(QStringLiteral("qdbt_Descricao"));
            const auto previstos = p.findAll(QStringLiteral("qdbt_ValorPrevisto"));
            for (int k = 0; k < datas.size(); ++k, ++linhas) {
                const QString desc = s.linhas.value(linhas, QStringLiteral("MOV_DESMOV")).toString();
                QCOMPARE(datas[k]->text, desc.left(65));
                const bool debito = s.linhas.value(linhas, QStringLiteral("MOV_DEBCRE")).toString() == QLatin1String("D");
                QCOMPARE(previstos[k]->color, debito ? QColor(Qt::red) : RM::TfrmRelImpressaoMovimentoCadastro::corCredito());
            }
        }
        QCOMPARE(linhas, 44);
        int marcasImagem = 0, marcasBaixado = 0;
        for (const ReportPage &p : paginas) {
            marcasImagem += p.findAll(QStringLiteral("qimg_Imagem")).size();
            marcasBaixado += p.findAll(QStringLiteral("qimg_Baixado")).size();
        }
        QCOMPARE(marcasImagem, 1);
        // Only entry 2 has an image. The three posted rows are PRIMEIRO, ULTIMO and the long one;
        // the LINHA rows are not posted.
        QCOMPARE(marcasBaixado, 3);   // 01/03, 31/03 and the long one
        QCOMPARE(paginas.last().find(QStringLiteral("qexp_Quantidade"))->text, QStringLiteral("44"));

        QTemporaryDir pasta;
        QString erro;
        const QString texto = pdfTexto(rel, pasta.path(), &erro);
        QVERIFY2(!texto.isEmpty(), qPrintable(erro));
        // Pages are split on the form feeds pdftotext writes. Empty pieces, such as the one after
        // the last feed, are skipped.
        const QStringList folhas = texto.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
        QVERIFY(folhas.size() >= 2);
        // Each page's QRLabel3 holds the total of pages, which is known only after the whole
        // report is laid out.
        for (const ReportPage &p : paginas)
            QCOMPARE(p.find(QStringLiteral("QRLabel3"))->text, QStringLiteral("/ 2"));
        for (int k = 0; k < 2; ++k) {
            // The pattern allows the spacing that -layout puts between the page number and the
            // total.
            QVERIFY2(folhas[k].contains(QRegularExpression(QStringLiteral("Página\\s+%1\\s*/\\s*2").arg(k + 1))),
                     qPrintable(folhas[k].left(600)));
            QVERIFY(folhas[k].contains(QStringLiteral("MINHA EMPRESA")));
            QVERIFY(folhas[k].contains(
                QStringLiteral("Relatório - Lançamentos da Conta 5 de 01/03/2024 à 31/03/2024")));
            QVERIFY(folhas[k].contains(QStringLiteral("Data Movimento")));
            QVERIFY(folhas[k].contains(QStringLiteral("ORDEM")));
            QVERIFY(folhas[k].contains(QStringLiteral("Descrição do Lançamento")));
        }
        // The long description is printed to exactly 65 characters: the first 65 appear, the first
        // 66 do not.
        QVERIFY(texto.contains(longa.left(65)));
        QVERIFY(!texto.contains(longa.left(66)));
        QVERIFY(texto.contains(QStringLiteral("Totais ->")));
        // Both sums are printed with a decimal comma in the Portuguese report.
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Totais ->\\s+140,00\\s+140,00"))));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Total de Lançamentos'\\s+44"))));
        QVERIFY(texto.contains(QStringLiteral("RODAPE")));
        // The second pass starts again from a white row.
        QCOMPARE(LinhaRelatorio, 1);
    }

    void impressaoSemCabecalho()
    {
        // No database is used: the selection is built by hand, and the account number in the title
        // comes from its MOV_CODCON column.
        RM::Selecao s;
        s.linhas.setColumns({QStringLiteral("MOV_CODCON"), QStringLiteral("MOV_DESMOV")});
        s.linhas.addRow({5, QStringLiteral("X")});
        RM::Contexto c = contexto(QStringLiteral("I"));
        // A header of blanks alone falls back to the fixed "Movimento de Caixa" title.
        c.cabecalho = QStringLiteral("   ");
        RM::TfrmRelImpressaoMovimentoCadastro r(&s, c);
        const QList<ReportPage> p = r.relatorio().pages();
        QCOMPARE(p.first().find(QStringLiteral("qlbl_MovimentodeCaixa"))->text, QStringLiteral("Movimento de Caixa"));
        QCOMPARE(p.first().find(QStringLiteral("qlbl_TituloRelatorio"))->text,
                 QStringLiteral("Report - Transactions Account 5 of 01/03/2024 to 31/03/2024"));
        // In English the page label is "Page", preceded by two blanks.
        QCOMPARE(p.first().find(QStringLiteral("qlbl_Pagina"))->text, QStringLiteral("  Page"));
        QCOMPARE(r.relatorio().title, QStringLiteral("Report Transactions Accounts"));
    }

    void textosDaImpressao_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<int>("base");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("linhaBase");
        QTest::addColumn<QString>("baixado");
        QTest::addColumn<QString>("total");
        const int mov = int(RM::BaseData::Movimento), efe = int(RM::BaseData::Efetivacao);
        // Each language's title, the label for the chosen date basis, the posted column's heading
        // and the count label. The effective basis gives the effective-date wording, the movement
        // basis the movement-date one.
        QTest::newRow("E") << "E" << efe << "Informe - Transacciones de la Cuenta 5 01/03/2024 a 31/03/2024"
                           << "Fecha Efeciva" << "Liquidado" << "Total Transacciones";
        QTest::newRow("F") << "F" << mov << "Transactions de Compte en 5 01/03/2024 au 31/03/2024"
                           << "Date des Transactions" << "Payé/Reçu" << "Total des Transactions";
        QTest::newRow("T") << "T" << efe << "Rapporto - Operazioni Conto 5 01/03/2024 al 31/03/2024"
                           << "Data Effettiva" << "Consolidato" << "Totale Operazioni";
    }

    void textosDaImpressao()
    {
        QFETCH(QString, idioma);
        QFETCH(int, base);
        QFETCH(QString, titulo);
        QFETCH(QString, linhaBase);
        QFETCH(QString, baixado);
        QFETCH(QString, total);
        RM::Selecao s;
        s.linhas.setColumns({QStringLiteral("MOV_CODCON"), QStringLiteral("BAIXADO")});
        s.linhas.addRow({5, QStringLiteral("SIM")});
        RM::Contexto c = contexto(idioma);
        c.base = RM::BaseData(base);
        RM::TfrmRelImpressaoMovimentoCadastro r(&s, c);
        const QList<ReportPage> p = r.relatorio().pages();
        QCOMPARE(p.first().find(QStringLiteral("qlbl_TituloRelatorio"))->text, titulo);
        QCOMPARE(p.first().find(QStringLiteral("qlbl_TituloFiltros"))->text, linhaBase);
        QCOMPARE(p.first().find(QStringLiteral("qlbl_Baixado"))->text, baixado);
        QCOMPARE(p.first().find(QStringLiteral("qlbl_TotalLancamentos"))->text, total);
        // The posted word is Portuguese in every language: the mark shows.
        QVERIFY(p.first().find(QStringLiteral("qimg_Baixado")));
    }

    void impressaoPeloDialogoEmIngles()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        IdiomaAtual = QStringLiteral("I");
        Ficha f(d(15, 4));
        // Two clicks on column 5's title leave the list ordered by description, descending.
        f->dbg_MovimentoPesquisaTitleClick(5);
        f->dbg_MovimentoPesquisaTitleClick(5);
        QCOMPARE(OrdemLancamento, QStringLiteral("MOV_DESMOV_DESC"));
        // The list is placed on entry 3 before its description cell is clicked.
        QVERIFY(f->lista()->locate(QStringLiteral("MOV_SEQUE"), 3));
        // A description-cell click rewrites the grid's hint; the printout
        // keeps the order in words.
        f->dbg_MovimentoPesquisaCellClick(5);
        QVERIFY(f->dbg_MovimentoPesquisa->toolTip().contains(QStringLiteral("MEIO SEM EFETIVACAO")));
        CaixaMensagemRoteirizada caixa;
        QTemporaryDir pasta;
        QString texto;
        int vistas = 0;
        // The preview is replaced by a callback that counts the calls and keeps the report's text
        // through PDF and pdftotext.
        DefineVisualizacaoRelatorio([&](Report &r, QWidget *) {
            ++vistas;
            QString erro;
            texto = pdfTexto(r, pasta.path(), &erro);
        });
        // "R" is the printout mode, set by the Imprimir button as botoesDaFicha shows.
        ModoImpressaoLancamentos = QStringLiteral("R");
        TfrmRelPeriodoMovimentoCadastro dialogo(f.f);
        dialogo.show();
        dialogo.dtp_DataInicial->setDate(d(1, 3));
        dialogo.dtp_DataFinal->setDate(d(31, 3));
        QCOMPARE(dialogo.GeraSql(), TfrmRelPeriodoMovimentoCadastro::Resultado::Selecionou);
        // The hooks and the language are reset before the checks, since a failing QCOMPARE returns
        // early and would leave them set.
        DefineVisualizacaoRelatorio({});
        IdiomaAtual = QStringLiteral("P");
        QCOMPARE(vistas, 1);
        QVERIFY(caixa.chamadas().isEmpty());
        // The order is printed in English words, and the tooltip text from the cell click does not
        // reach the printout.
        QVERIFY2(texto.contains(QStringLiteral("Description in Descending Order")), qPrintable(texto));
        QVERIFY(!texto.contains(QStringLiteral("MEIO SEM EFETIVACAO Description")));
        // Descending descriptions put ULTIMO before PRIMEIRO before MEIO; each index must be found
        // and in that order.
        const int a = texto.indexOf(QStringLiteral("ULTIMO DE MARCO"));
        const int b = texto.indexOf(QStringLiteral("PRIMEIRO DE MARCO"));
        const int c = texto.indexOf(QStringLiteral("MEIO SEM EFETIVACAO"));
        QVERIFY(a >= 0 && a < b && b < c);
        QVERIFY(texto.contains(QStringLiteral("Report - Transactions Account 5 of 01/03/2024 to 31/03/2024")));
        QVERIFY(texto.contains(QRegularExpression(QStringLiteral("Page\\s+1\\s*/\\s*1"))));
        // On the movement basis, FEVEREIRO (29/02) and ABRIL (01/04) stay out of March.
        QVERIFY(!texto.contains(QStringLiteral("FEVEREIRO")));
        QVERIFY(!texto.contains(QStringLiteral("ABRIL")));
    }

    void planilha()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        const QString longa = QStringLiteral("DESCRICAO INTEIRA NA PLANILHA ").repeated(3).left(80);
        // An unposted debit of 0,00 on 31/03 whose description fills 80 characters. The
        // spreadsheet must keep it whole, with no 65-character cut.
        QVERIFY(entrada(t, 7, 5, d(31, 3), d(31, 3), longa, "D", "N", "0.00"));
        // The company header comes from PARAMETROS and is reloaded so the export reads the new
        // value.
        QVERIFY(t.m.executa(QStringLiteral("update PARAMETROS set CABECALHO = 'MINHA EMPRESA'")));
        QVERIFY(Parametros(t.m.dm.get()).recarrega());
        Ficha f(d(15, 4));
        CaixaMensagemRoteirizada caixa;
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("conta.xlsx"));
        // The file chooser is replaced by a hook that returns the temporary path, so no dialog
        // opens.
        DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
        // "P" is the spreadsheet mode: the dialog shows the export button and hides the print one.
        ModoImpressaoLancamentos = QStringLiteral("P");
        TfrmRelPeriodoMovimentoCadastro dialogo(f.f);
        dialogo.show();
        QVERIFY(!dialogo.sbt_MovimentoImprimir->isVisible());
        QVERIFY(dialogo.sbt_ExportaExcel->isVisible());
        dialogo.dtp_DataInicial->setDate(d(1, 3));
        dialogo.dtp_DataFinal->setDate(d(31, 3));
        dialogo.sbt_ExportaExcelClick();
        DefineRoteiroArquivoExcel({});
        QVERIFY(caixa.chamadas().isEmpty());
        // Once the export is done, the form's period progress is hidden and the grid is back at
        // full height.
        QVERIFY(!f->gg_RegistrosPeriodo->isVisible());
        QCOMPARE(f->dbg_MovimentoPesquisa->height(), TfrmMovimentoCadastra::AlturaGradeCheia);
        QString erro;
        const QJsonObject dump = dumpXlsx(arquivo, &erro);
        QVERIFY2(!dump.isEmpty(), qPrintable(erro));
        QCOMPARE(dump.value(QStringLiteral("title")).toString(), QStringLiteral("Relatório Lançamentos"));
        const QJsonObject fo = firstSheet(dump);
        QCOMPARE(valor(fo, "B1"), QStringLiteral("MINHA EMPRESA"));
        QCOMPARE(celula(fo, "B1").value(QStringLiteral("size")).toDouble(), 14.0);
        QVERIFY(celula(fo, "B1").value(QStringLiteral("bold")).toBool());
        QCOMPARE(valor(fo, "B2"), QStringLiteral("Relatório - Lançamentos da Conta 5 de 01/03/2024 à 31/03/2024"));
        QCOMPARE(valor(fo, "B3"), QStringLiteral("Data Movimento"));
        QCOMPARE(valor(fo, "B4"), QStringLiteral("Ordem Crescente de Data do Movimento"));
        // The lines of 243 dashes at rows 5, 7 and 12 are each merged across columns A to I.
        const QString tracos(243, QLatin1Char('-'));
        QCOMPARE(valor(fo, "A5"), tracos);
        QCOMPARE(valor(fo, "A7"), tracos);
        // The headings of row 6, in bold with these alignments. " Subcateg." starts with a blank
        // as written, and the description column has no alignment set.
        const QStringList cabecalhos = {"Movimento", "Efetivação", " Subcateg.", "Categ.", "Descrição do Lançamento",
                                        "Previsto", "Realizado", "D/C", "Baixado"};
        const QStringList alinhamentos = {"right", "right", "right", "right", "", "right", "right", "center", "center"};
        for (int c = 0; c < 9; ++c) {
            const QByteArray ref = (QString(QChar('A' + c)) + QStringLiteral("6")).toLatin1();
            QCOMPARE(valor(fo, ref.constData()), cabecalhos[c]);
            QVERIFY(celula(fo, ref.constData()).value(QStringLiteral("bold")).toBool());
            QCOMPARE(celula(fo, ref.constData()).value(QStringLiteral("align")).toString(), alinhamentos[c]);
        }
        // Row 8: 01/03, a debit of 100 with a picture, posted.
        QCOMPARE(celula(fo, "A8").value(QStringLiteral("type")).toString(), QStringLiteral("date"));
        QCOMPARE(valor(fo, "A8"), QStringLiteral("01/03/2024"));
        QCOMPARE(valor(fo, "B8"), QStringLiteral("01/03/2024"));
        // Subcategory 3 and category 7, from entrada's fixed values, are stored as numbers.
        QCOMPARE(valor(fo, "C8"), QStringLiteral("3.00"));
        QCOMPARE(valor(fo, "D8"), QStringLiteral("7.00"));
        QCOMPARE(valor(fo, "E8"), QStringLiteral("PRIMEIRO DE MARCO"));
        QCOMPARE(valor(fo, "F8"), QStringLiteral("100.00"));
        QCOMPARE(celula(fo, "F8").value(QStringLiteral("format")).toString(), QStringLiteral("#,##0.00"));
        // Debit values are red in both value columns; the credit at G9 is blue.
        QCOMPARE(celula(fo, "F8").value(QStringLiteral("color")).toString(), QStringLiteral("FF0000"));
        QCOMPARE(celula(fo, "G8").value(QStringLiteral("color")).toString(), QStringLiteral("FF0000"));
        QCOMPARE(celula(fo, "G8").value(QStringLiteral("align")).toString(), QStringLiteral("right"));
        QCOMPARE(valor(fo, "H8"), QStringLiteral("D"));
        QCOMPARE(celula(fo, "H8").value(QStringLiteral("align")).toString(), QStringLiteral("center"));
        QCOMPARE(valor(fo, "I8"), QStringLiteral("SIM"));
        // Row 9: a credit without effective date, not posted.
        QVERIFY(valor(fo, "B9").isEmpty());
        QCOMPARE(valor(fo, "G9"), QStringLiteral("0.10"));
        QCOMPARE(celula(fo, "G9").value(QStringLiteral("color")).toString(), QStringLiteral("0000FF"));
        // An unposted row leaves the posted cell empty, rather than writing a word for it.
        QCOMPARE(valor(fo, "I9"), QString());
        // The long description whole.
        QCOMPARE(valor(fo, "E11"), longa);
        // Then the dashes, the count line and the sums.
        QCOMPARE(valor(fo, "A12"), tracos);
        // The count line: the label, three blanks, the count 4, 205 blanks, then " Totais ->". The
        // four rows are PRIMEIRO, MEIO, ULTIMO and the long one. Their sums are 100,00 + 0,10 +
        // 39,90 + 0,00 = 140,00.
        QCOMPARE(valor(fo, "A13"), QStringLiteral("Total de Lançamentos   4") + QString(205, QLatin1Char(' '))
                                       + QStringLiteral(" Totais ->"));
        QCOMPARE(valor(fo, "F13"), QStringLiteral("140.00"));
        QCOMPARE(valor(fo, "G13"), QStringLiteral("140.00"));
        QCOMPARE(celula(fo, "G13").value(QStringLiteral("align")).toString(), QStringLiteral("right"));
        const QJsonArray merges = fo.value(QStringLiteral("merges")).toArray();
        for (const char *m : {"A1:A4", "B1:I1", "B4:I4", "A5:I5", "A7:I7", "A12:I12"})
            QVERIFY2(merges.contains(QLatin1String(m)), m);
        const QJsonObject larguras = fo.value(QStringLiteral("widths")).toObject();
        // Widths are compared within one unit: about 71 for the description column and 5 for D/C.
        QVERIFY(qAbs(larguras.value(QStringLiteral("E")).toDouble() - 71) < 1);
        QVERIFY(qAbs(larguras.value(QStringLiteral("H")).toDouble() - 5) < 1);
    }

    void planilhaDoPeriodoVazio()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        IdiomaAtual = QStringLiteral("I");
        Ficha f(d(15, 4));
        CaixaMensagemRoteirizada caixa;
        QTemporaryDir pasta;
        const QString arquivo = pasta.filePath(QStringLiteral("vazia.xlsx"));
        DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
        ModoImpressaoLancamentos = QStringLiteral("P");
        TfrmRelPeriodoMovimentoCadastro dialogo(f.f);
        dialogo.show();
        // June has no entries. The message is shown and the file is still written with headings,
        // dashes and zero totals.
        dialogo.dtp_DataInicial->setDate(d(1, 6));
        dialogo.dtp_DataFinal->setDate(d(30, 6));
        dialogo.sbt_ExportaExcelClick();
        DefineRoteiroArquivoExcel({});
        IdiomaAtual = QStringLiteral("P");
        QCOMPARE(caixa.chamadas().size(), 1);
        QCOMPARE(caixa.chamadas().first().texto, QStringLiteral("No Transactions\rTo Be Printed"));
        QString erro;
        const QJsonObject dump = dumpXlsx(arquivo, &erro);
        QVERIFY2(!dump.isEmpty(), qPrintable(erro));
        const QJsonObject fo = firstSheet(dump);
        // With no rows there is no account number, so the title has two blanks where it would be.
        QCOMPARE(valor(fo, "B2"), QStringLiteral("Report - Transactions Account  of 01/06/2024 to 30/06/2024"));
        QCOMPARE(valor(fo, "A6"), QStringLiteral("Transaction"));
        QCOMPARE(valor(fo, "A8"), QString(243, QLatin1Char('-')));
        QCOMPARE(valor(fo, "A9"), QStringLiteral("Total Transactions   0") + QString(205, QLatin1Char(' '))
                                      + QStringLiteral(" Total ->"));
        QCOMPARE(valor(fo, "F9"), QStringLiteral("0.00"));
        QCOMPARE(valor(fo, "G9"), QStringLiteral("0.00"));
    }

    void linhaTotalDaPlanilha_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("linha");
        const QString espacos(205, QLatin1Char(' '));
        // PlanilhaLinhaTotal builds the count line for a language and a count. Italian gives the
        // count alone, with no sums label after it.
        QTest::newRow("I, 3") << "I" << QStringLiteral("Total Transactions   3") + espacos + QStringLiteral(" Total ->");
        QTest::newRow("F") << "F" << QStringLiteral("Total des Comptes   3") + espacos + QStringLiteral(" Totaux ->");
        QTest::newRow("E") << "E" << QStringLiteral("Total Transacciones   3") + espacos + QStringLiteral(" Totales ->");
        QTest::newRow("T: count only") << "T" << QStringLiteral("Totale Operazioni   3");
    }

    void linhaTotalDaPlanilha()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, linha);
        QCOMPARE(RM::PlanilhaLinhaTotal(idioma, 3), linha);
    }

    void planilhaNaoGravada()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        Ficha f(d(15, 4));
        CaixaMensagemRoteirizada caixa;
        QTemporaryDir pasta;
        // The folders in this path do not exist. Saving fails, the message starts with the fixed
        // text followed by more detail, and no file is left behind.
        const QString arquivo = pasta.filePath(QStringLiteral("nao/existe/conta.xlsx"));
        DefineRoteiroArquivoExcel([&](const QString &, const QString &) { return std::optional<QString>(arquivo); });
        ModoImpressaoLancamentos = QStringLiteral("P");
        TfrmRelPeriodoMovimentoCadastro dialogo(f.f);
        dialogo.show();
        dialogo.dtp_DataInicial->setDate(d(1, 3));
        dialogo.dtp_DataFinal->setDate(d(31, 3));
        dialogo.sbt_ExportaExcelClick();
        DefineRoteiroArquivoExcel({});
        QCOMPARE(caixa.chamadas().size(), 1);
        QVERIFY(caixa.chamadas().first().texto.startsWith(QStringLiteral("Erro ao gravar o arquivo.\r")));
        QVERIFY(caixa.chamadas().first().texto.size() > 30);
        QVERIFY(!QFile::exists(arquivo));
        QVERIFY(!f->gg_RegistrosPeriodo->isVisible());
    }

    void dialogo()
    {
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        // The clock is at 15/03/2024, so the dialog proposes 01/03 to 31/03. In a leap year,
        // leaving the first date at 10/02 sets the last to 29/02.
        Ficha f(d(15, 3));   // a leap year
        CaixaMensagemRoteirizada caixa;
        int vistas = 0;
        DefineVisualizacaoRelatorio([&](Report &, QWidget *) { ++vistas; });
        ModoImpressaoLancamentos = QStringLiteral("R");
        TfrmRelPeriodoMovimentoCadastro dialogo(f.f);
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), QStringLiteral("Impressão"));
        QCOMPARE(dialogo.dtp_DataInicial->date(), d(1, 3));
        QCOMPARE(dialogo.dtp_DataFinal->date(), d(31, 3));
        QVERIFY(dialogo.rb_DataMovimento->isChecked());
        QVERIFY(dialogo.sbt_MovimentoImprimir->isVisible());
        QVERIFY(!dialogo.sbt_ExportaExcel->isVisible());
        // Leaving the first date sets the month's end.
        dialogo.dtp_DataInicial->setDate(d(10, 2));
        dialogo.dtp_DataInicialExit();
        QCOMPARE(dialogo.dtp_DataFinal->date(), d(29, 2));
        // The final date before the initial one.
        dialogo.dtp_DataFinal->setDate(d(9, 2));
        // A final date before the initial one stops with an information box and shows no preview.
        QCOMPARE(dialogo.GeraSql(), TfrmRelPeriodoMovimentoCadastro::Resultado::Parou);
        QCOMPARE(caixa.chamadas().size(), 1);
        QCOMPARE(caixa.chamadas().first().texto, QStringLiteral("Data Inicial Maior\rque Data Final"));
        QCOMPARE(caixa.chamadas().first().titulo, QStringLiteral("Atenção"));
        QCOMPARE(caixa.chamadas().first().tipo, TipoInformacao);
        QCOMPARE(vistas, 0);
        // One day, the first and last equal.
        dialogo.dtp_DataInicial->setDate(d(15, 3));
        dialogo.dtp_DataFinal->setDate(d(15, 3));
        QCOMPARE(dialogo.GeraSql(), TfrmRelPeriodoMovimentoCadastro::Resultado::Selecionou);
        QCOMPARE(vistas, 1);
        QCOMPARE(dialogo.selecao().quantidade(), 1);
        // The effective-date basis.
        dialogo.rb_DataEfetivacao->setChecked(true);
        // On the effective basis the same day is empty, because MEIO has no effective date. The
        // message is shown and the preview is not shown again.
        QCOMPARE(dialogo.GeraSql(), TfrmRelPeriodoMovimentoCadastro::Resultado::Vazio);
        QCOMPARE(caixa.chamadas().last().texto, QStringLiteral("Não Há Movimentos\rà Serem Impressos"));
        QCOMPARE(vistas, 1);
        DefineVisualizacaoRelatorio({});
    }

    void semMovimentos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("imprimir");
        QTest::newRow("P") << "P" << "Atenção" << "Não Há Movimentos\rà Serem Impressos" << "Impressão" << "I&mprimir";
        QTest::newRow("I") << "I" << "Attention" << "No Transactions\rTo Be Printed" << "Printing" << "Report";
        QTest::newRow("E") << "E" << "Atención" << "No Hay Transacciones\rse van a Imprimir" << "Impresión" << "Informe";
        QTest::newRow("F") << "F" << "Attention" << "Aucune Donnée à Imprimer" << "Impression" << "Rapport";
        QTest::newRow("T") << "T" << "Attenziine" << "Non c´è nulla da stampare" << "Stampa" << "Rapporto";
    }

    void semMovimentos()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, titulo);
        QFETCH(QString, texto);
        QFETCH(QString, janela);
        QFETCH(QString, imprimir);
        // No entries are created, so the default period is empty in every language.
        LancamentoTeste t;
        QVERIFY(t.cria());
        IdiomaAtual = idioma;
        Ficha f(d(15, 3));
        CaixaMensagemRoteirizada caixa;
        ModoImpressaoLancamentos = QStringLiteral("R");
        TfrmRelPeriodoMovimentoCadastro dialogo(f.f);
        dialogo.show();
        QCOMPARE(dialogo.windowTitle(), janela);
        QCOMPARE(dialogo.sbt_MovimentoImprimir->text(), imprimir);
        QCOMPARE(dialogo.GeraSql(), TfrmRelPeriodoMovimentoCadastro::Resultado::Vazio);
        IdiomaAtual = QStringLiteral("P");
        QCOMPARE(caixa.chamadas().size(), 1);
        QCOMPARE(caixa.chamadas().first().titulo, titulo);
        QCOMPARE(caixa.chamadas().first().texto, texto);
    }

    void botoesDaFicha_data()
    {
        QTest::addColumn<bool>("planilha");
        QTest::newRow("Imprimir") << false;
        QTest::newRow("Excel") << true;
    }

    void botoesDaFicha()
    {
        QFETCH(bool, planilha);
        LancamentoTeste t;
        QVERIFY(t.cria());
        QVERIFY(marco(t));
        Ficha f(d(15, 3));
        bool aberto = false;
        bool imprimirVisivel = false;
        bool excelVisivel = false;
        // The button opens the dialog modally. This timer fires inside the dialog's event loop,
        // reads its state through frmRelPeriodoMovimentoCadastro and closes it with its exit
        // button, after which click() returns.
        QTimer::singleShot(0, [&] {
            TfrmRelPeriodoMovimentoCadastro *dl = frmRelPeriodoMovimentoCadastro;
            QVERIFY(dl);
            aberto = dl->isModal();
            imprimirVisivel = dl->sbt_MovimentoImprimir->isVisible();
            excelVisivel = dl->sbt_ExportaExcel->isVisible();
            dl->sbt_PeriodoImpressaoSairClick();
        });
        (planilha ? f->sbt_ExportaExcel : f->sbt_MovimentoImprimir)->click();
        QVERIFY(aberto);
        QCOMPARE(ModoImpressaoLancamentos, planilha ? QStringLiteral("P") : QStringLiteral("R"));
        QCOMPARE(imprimirVisivel, !planilha);
        QCOMPARE(excelVisivel, planilha);
        // Once the dialog is closed, the global pointer must become null; QTRY_VERIFY waits for
        // that.
        QTRY_VERIFY(!frmRelPeriodoMovimentoCadastro);
    }
};

// QTEST_MAIN builds a full application, which the form widgets need.
QTEST_MAIN(TestRelMovimentoConta)
#include "tst_relmovimentoconta.moc"
