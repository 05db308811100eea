// The bank reconciliation window over the data module on a fresh database:
// its components and texts, the account field and its checks, the import's
// checks and the states they leave, marking through the model's roles,
// mark-all in two languages, the reconciliation through the window, its
// failure keeping the list, the file dialog, cancel and exit.

#include "lancamentoteste.h"
#include "ofxteste.h"

#include "core/caixamensagem.h"
#include "core/janelaprincipal.h"
#include "entries/frmimportacaoofx.h"
#include "entries/modeloimportacaoofx.h"
#include "platform/clientdataset.h"

#include <QAbstractItemModelTester>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using Estado = TfrmImportacaoOFX::Estado;

namespace {

// Holds a widget registered as the main window, carrying a disabled button named
// sbt_ConciliacaoBancaria, and the reconciliation window shown over it. The tests check that
// leaving the window enables that button again.
struct Janela
{
    QWidget principal;
    QToolButton *botao;
    // A QPointer, so the destructor's delete does nothing if the form has already been destroyed.
    QPointer<TfrmImportacaoOFX> f;
    Janela()
    {
        botao = new QToolButton(&principal);
        botao->setObjectName(QStringLiteral("sbt_ConciliacaoBancaria"));
        botao->setEnabled(false);
        DefineJanelaPrincipal(&principal);
        f = new TfrmImportacaoOFX;
        f->show();
    }
    // The form is deleted before the main window is unregistered, so it never outlives the
    // registration it may use while closing.
    ~Janela()
    {
        delete f.data();
        DefineJanelaPrincipal(nullptr);
    }
    // Lets a test write j->member straight onto the form.
    TfrmImportacaoOFX *operator->() const { return f; }

    void importa(const QString &conta, const QString &arquivo)
    {
        f->edt_ContaCodigo->setText(conta);
        f->edt_ArquivoOFX->setText(arquivo);
        // The slot is called directly instead of clicking, so the checks run without waiting on
        // events.
        f->btn_ImportaArquivoOFXClick();
    }
    int linhas() const { return f->ds_ImportacaoOFX->rowCount(); }
    // A row counts as marked only when all of its columns report red through ForegroundRole; a
    // partly red row is unmarked.
    bool vermelha(int linha) const
    {
        for (int c = 0; c < ModeloImportacaoOFX::Colunas; ++c)
            if (f->ds_ImportacaoOFX->index(linha, c).data(Qt::ForegroundRole).value<QColor>() != QColor(Qt::red))
                return false;
        return true;
    }
    QList<int> vermelhas() const
    {
        QList<int> r;
        for (int i = 0; i < linhas(); ++i)
            if (vermelha(i))
                r << i;
        return r;
    }
    // The inputs of the Ready state, all on or all off.
    bool entradas(bool ligadas) const
    {
        for (QWidget *w : std::initializer_list<QWidget *>{f->edt_ContaCodigo, f->sbt_ContaPesquisa,
                                                           f->sbt_MovimentoContaPesquisa, f->edt_ArquivoOFX,
                                                           f->sbt_EscolheArquivoOFX, f->btn_ImportaArquivoOFX})
            if (w->isEnabled() != ligadas)
                return false;
        return true;
    }
};

QStringList textos(const CaixaMensagemRoteirizada &caixa)
{
    return caixa.textos();
}

} // namespace

class TestFrmImportacaoOFX : public QObject
{
    Q_OBJECT

private:
    // The language is set even when the setup fails, so a Janela built afterwards reads its texts
    // in that language.
    bool prepara(LancamentoTeste &l, const QString &idioma = QStringLiteral("P"))
    {
        const bool ok = l.cria()
                        && l.m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (3, 'BANCO DO BAIRRO')"))
                        && l.contador(500);
        IdiomaAtual = idioma;
        return ok;
    }
    // Path of a sample statement that several tests import into account 3.
    const QString extrato = OfxTeste::amostra(QStringLiteral("extrato-sgml102-cp1252.ofx"));

private slots:
    void componentesETextos_data()
    {
        QTest::addColumn<QString>("idioma");
        // Expected order: window title, the two group titles, the four column headers, then the
        // five button texts.
        QTest::addColumn<QStringList>("esperado");  // caption, frames, columns, buttons
        QTest::newRow("P") << "P" << QStringList{"Conciliação Bancária (Importação Dados Arquivo OFX)", " Conta ",
                                                 " Arquivo OFX a ser importado ", "DATA", "DESCRIÇÃO LANÇAMENTO",
                                                 "VALOR", "D/C", " Importar", "Marca Todos", "Conciliação", "Cancelar",
                                                 "&Sair"};
        QTest::newRow("I") << "I" << QStringList{"Bank Reconciliation", "Account", "Selects OFX file to be imported",
                                                 "DATE", "DESCRIPTION", "AMOUNT", "D/C", " Import", "Select All",
                                                 "Reconciliation", "Cancel", "Exit"};
        QTest::newRow("T") << "T" << QStringList{"Riconciliazione Bancaria", " Conto ",
                                                 " Selezionare il Archivi OFX da importare ", "DATA", "DESCRIZIONE",
                                                 "VALORE", "D/C", "Importare", "Selezionare Tutti", "Riconciliazione",
                                                 "Annula", "Esci"};
    }
    void componentesETextos()
    {
        QFETCH(QString, idioma);
        QFETCH(QStringList, esperado);
        LancamentoTeste l;
        QVERIFY(prepara(l, idioma));
        Janela j;
        QCOMPARE(j->size(), QSize(690, 489));
        QStringList vistos = {j->windowTitle(), j->gb_ContaCodigo->title(), j->gb_SelecaoArquivo->title()};
        for (int c = 0; c < 4; ++c)
            vistos << j->ds_ImportacaoOFX->headerData(c, Qt::Horizontal).toString();
        vistos << j->btn_ImportaArquivoOFX->text() << j->btn_MarcaDesmarca->text() << j->btn_Conciliacao->text()
               << j->btn_Cancelar->text() << j->sbt_ImportacaoOFXSair->text();
        QCOMPARE(vistos, esperado);
        // Every listed component must exist under exactly this object name.
        for (const char *nome : {"dbn_ImportaOFX", "sbt_ImportacaoOFXSair", "gb_ContaCodigo", "edt_ContaCodigo",
                                 "sbt_ContaPesquisa", "lbl_ContaNome", "sbt_MovimentoContaPesquisa", "gb_SelecaoArquivo",
                                 "edt_ArquivoOFX", "sbt_EscolheArquivoOFX", "btn_ImportaArquivoOFX", "lbl_Aviso1",
                                 "lbl_Aviso2", "btn_MarcaDesmarca", "dbg_ImportacaoOFX", "btn_Conciliacao",
                                 "btn_Cancelar", "OpdOFX"})
            QVERIFY2(j->findChild<QObject *>(QLatin1String(nome)), nome);
        QCOMPARE(j->OpdOFX->windowTitle(), QStringLiteral("Abre Arquivos OFX"));
        QCOMPARE(j->OpdOFX->nameFilters(), QStringList{"Arquivos OFX (*.ofx)"});
        // Ready.
        QCOMPARE(j->estado(), Estado::Pronto);
        QVERIFY(j.entradas(true));
        for (QWidget *w : std::initializer_list<QWidget *>{j->dbg_ImportacaoOFX, j->btn_MarcaDesmarca,
                                                           j->btn_Conciliacao, j->btn_Cancelar, j->lbl_Aviso1})
            QVERIFY2(!w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(j->lista()->recordCount(), 0);
        // The value column aligns right and the D/C column centres, in the header as well.
        QCOMPARE(j->ds_ImportacaoOFX->headerData(2, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignRight | Qt::AlignVCenter));
        QCOMPARE(j->ds_ImportacaoOFX->headerData(3, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignHCenter | Qt::AlignVCenter));
    }

    void verificacaoDaConta_data()
    {
        QTest::addColumn<QString>("conta");
        QTest::addColumn<QStringList>("mensagens");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("contaDepois");
        QTest::addColumn<QString>("foco");
        QTest::newRow("empty") << "" << QStringList{"Conta Inválida"} << "" << "" << "edt_ContaCodigo";
        // A code of 0 is refused as invalid but left in the field, while an unregistered code is
        // cleared.
        QTest::newRow("0") << "0" << QStringList{"Conta Inválida"} << "" << "0" << "edt_ContaCodigo";
        QTest::newRow("not registered") << "99" << QStringList{"Conta Não Cadastrada"} << "" << "" << "edt_ContaCodigo";
        // A number too large for any stored code is still reported as not registered rather than
        // invalid.
        QTest::newRow("too large a number") << "999999999" << QStringList{"Conta Não Cadastrada"} << "" << ""
                                            << "edt_ContaCodigo";
        QTest::newRow("registered") << "3" << QStringList{} << "BANCO DO BAIRRO" << "3" << "edt_ArquivoOFX";
    }
    void verificacaoDaConta()
    {
        QFETCH(QString, conta);
        QFETCH(QStringList, mensagens);
        QFETCH(QString, nome);
        QFETCH(QString, contaDepois);
        QFETCH(QString, foco);
        LancamentoTeste l;
        QVERIFY(prepara(l));
        Janela j;
        j->activateWindow();
        j->lbl_ContaNome->setText(QStringLiteral("ANTES"));
        j->edt_ContaCodigo->setText(conta);
        j->edt_ContaCodigo->setFocus();
        CaixaMensagemRoteirizada caixa;
        // Enter is what triggers the check.
        QTest::keyClick(j->edt_ContaCodigo, Qt::Key_Return);
        QCOMPARE(textos(caixa), mensagens);
        if (!mensagens.isEmpty() && mensagens.first() == QStringLiteral("Conta Inválida"))
            nome = QStringLiteral("ANTES");  // the code check changes nothing else
        QCOMPARE(j->lbl_ContaNome->text(), nome);
        QCOMPARE(j->edt_ContaCodigo->text(), contaDepois);
        // After a refusal focus stays on the code; after a match it moves to the file field.
        QCOMPARE(j->focusWidget() ? j->focusWidget()->objectName() : QString(), foco);
    }

    void teclasDaConta()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        Janela j;
        j->lbl_ContaNome->setText(QStringLiteral("BANCO DO BAIRRO"));
        // Typed key by key, only the digits are kept, giving "12". Typing a digit empties the
        // account name shown.
        QTest::keyClicks(j->edt_ContaCodigo, QStringLiteral("a1-b2 "));
        QCOMPARE(j->edt_ContaCodigo->text(), QStringLiteral("12"));
        QCOMPARE(j->lbl_ContaNome->text(), QString());  // a digit clears the name
        // Text set in one go is dropped whole when it holds anything but digits.
        j->edt_ContaCodigo->setText(QStringLiteral("12x"));  // a paste
        QCOMPARE(j->edt_ContaCodigo->text(), QString());
        // Esc leaves the window.
        QVERIFY(!j.botao->isEnabled());
        // Esc in the code field closes the window, and closing enables the main window's button
        // again.
        QTest::keyClick(j->edt_ContaCodigo, Qt::Key_Escape);
        QVERIFY(!j->isVisible());
        QVERIFY(j.botao->isEnabled());
    }

    // The checks of the import, and the unreadable files: a message, no
    // list, the window Ready again with its inputs on.
    void importacaoRecusada_data()
    {
        QTest::addColumn<QString>("conta");
        // A name starting with '@' means a file made here in the temporary folder, not a sample.
        QTest::addColumn<QString>("arquivo");   // a sample, or a file made in the test's folder
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("no account") << "" << "extrato-sgml102-cp1252.ofx" << "Conta Deve Ser Definida";
        QTest::newRow("no file") << "3" << "@junho.ofx" << "Arquivo Não Encontrado";
        QTest::newRow("not .OFX") << "3" << "@extrato.txt" << "Arquivo Inválido";
        QTest::newRow("account not registered") << "77" << "extrato-sgml102-cp1252.ofx" << "Conta Não Cadastrada";
        // In the messages "\r" separates the lines of the text shown.
        QTest::newRow("bad date") << "3" << "quebrado-data.ofx" << "Arquivo Inválido\rlinha 25";
        QTest::newRow("cut off") << "3" << "quebrado-corte-tag.ofx" << "Arquivo Inválido\rlinha 33";
        QTest::newRow("17 MB") << "3" << "@grande.ofx" << "Arquivo Inválido\r> 16 MB";
        QTest::newRow("no transactions") << "3" << "@vazio.ofx" << "Não Houve Lançamentos \rpara serem conciliados";
    }
    void importacaoRecusada()
    {
        QFETCH(QString, conta);
        QFETCH(QString, arquivo);
        QFETCH(QString, mensagem);
        LancamentoTeste l;
        QVERIFY(prepara(l));
        QTemporaryDir pasta;
        const auto cria = [&](const char *nome, const QByteArray &conteudo, qint64 tamanho) {
            QFile f(pasta.filePath(QLatin1String(nome)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(conteudo);
            // Resizing a file opened empty gives 17 MB of zero bytes, over the 16 MB that the
            // message names.
            if (tamanho > 0)
                QVERIFY(f.resize(tamanho));
        };
        // A valid statement under a .txt name is refused for its extension alone.
        cria("extrato.txt", OfxTeste::bytes(QStringLiteral("extrato-sgml102-cp1252.ofx")), 0);
        cria("grande.ofx", QByteArray(), 17 * 1024 * 1024);
        // Well formed but with an empty transaction list, so the refusal comes from there being
        // nothing to reconcile.
        cria("vazio.ofx", "OFXHEADER:100\r\n\r\n<OFX>\r\n<BANKTRANLIST>\r\n</BANKTRANLIST>\r\n</OFX>\r\n", 0);
        const QString caminho = arquivo.startsWith(u'@') ? pasta.filePath(arquivo.mid(1)) : OfxTeste::amostra(arquivo);
        Janela j;
        CaixaMensagemRoteirizada caixa;
        j.importa(conta, caminho);
        // Exactly one message per refused import.
        QCOMPARE(textos(caixa), QStringList{mensagem});
        QCOMPARE(j->estado(), Estado::Pronto);
        QVERIFY(j.entradas(true));
        QVERIFY(!j->btn_Conciliacao->isEnabled());
        QCOMPARE(j.linhas(), 0);
        QCOMPARE(j->edt_ArquivoOFX->text(), caminho);  // kept to be mended
    }

    void importaEMarca()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        Janela j;
        // The tester checks the model's consistency on every change made during the test and
        // reports breaches as QtTest failures.
        QAbstractItemModelTester tester(j->ds_ImportacaoOFX, QAbstractItemModelTester::FailureReportingMode::QtTest);
        CaixaMensagemRoteirizada caixa;
        j.importa(QStringLiteral("3"), extrato);
        QVERIFY(textos(caixa).isEmpty());
        QCOMPARE(j->estado(), Estado::Listado);
        QVERIFY(j.entradas(false));
        for (QWidget *w : std::initializer_list<QWidget *>{j->dbg_ImportacaoOFX, j->btn_MarcaDesmarca,
                                                           j->btn_Conciliacao, j->btn_Cancelar, j->lbl_Aviso1,
                                                           j->lbl_Aviso2})
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        QCOMPARE(j->lbl_ContaNome->text(), QStringLiteral("BANCO DO BAIRRO"));
        QCOMPARE(j.linhas(), 4);
        const auto celula = [&j](int r, int c) { return j->ds_ImportacaoOFX->index(r, c).data().toString(); };
        // Row 1 shows the date as dd/MM/yyyy and the value with thousands grouping: 120000 cents
        // becomes "1.200,00".
        QCOMPARE((QStringList{celula(1, 0), celula(1, 1), celula(1, 2), celula(1, 3)}),
                 (QStringList{"10/01/2024", "SALáRIO JANEIRO", "1.200,00", "C"}));
        QCOMPARE(celula(2, 2), QStringLiteral("0,50"));
        QCOMPARE(j->ds_ImportacaoOFX->index(0, 3).data(Qt::TextAlignmentRole).toInt(),
                 int(Qt::AlignHCenter | Qt::AlignVCenter));
        QVERIFY(j.vermelhas().isEmpty());
        // A click toggles the row's mark: red in all four columns.
        const QTableView *g = j->dbg_ImportacaoOFX;
        // Clicks the centre of the description cell, through the viewport as a user would.
        const auto clica = [g](int linha) {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(linha, 1)).center());
        };
        clica(1);
        clica(3);
        QCOMPARE(j.vermelhas(), (QList<int>{1, 3}));
        clica(1);
        QCOMPARE(j.vermelhas(), (QList<int>{3}));
        // Only checks that changeCount can be read on the list and does not come back negative.
        QCOMPARE(j->lista()->changeCount() >= 0, true);
    }

    void marcaTodos_data()
    {
        QTest::addColumn<QString>("idioma");
        // An empty value leaves the caption as the window set it.
        QTest::addColumn<QString>("legendaAntes");  // as the button shows it before the click
        QTest::addColumn<QString>("desmarca");
        QTest::addColumn<QString>("marca");
        QTest::newRow("P") << "P" << "" << "Desmarca Todos" << "Marca Todos";
        QTest::newRow("I") << "I" << "" << "Deselect All" << "Select All";
        // The mark-all caption of any language marks.
        QTest::newRow("F, English caption") << "F" << "Select All" << "Déselectionner Tout" << "Sélectionner Tout";
    }
    void marcaTodos()
    {
        QFETCH(QString, idioma);
        QFETCH(QString, legendaAntes);
        QFETCH(QString, desmarca);
        QFETCH(QString, marca);
        LancamentoTeste l;
        QVERIFY(prepara(l, idioma));
        Janela j;
        j.importa(QStringLiteral("3"), extrato);
        QCOMPARE(j.linhas(), 4);
        if (!legendaAntes.isEmpty())
            j->btn_MarcaDesmarca->setText(legendaAntes);
        // One row is marked and the current row moved to the last, so the click below must mark
        // all four rather than toggle. It also returns the current record to the first row.
        j->dbg_ImportacaoOFXCellClick(2);
        j->dbn_Ultimo->click();
        j->btn_MarcaDesmarca->click();
        QCOMPARE(j.vermelhas(), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(j->btn_MarcaDesmarca->text(), desmarca);
        QCOMPARE(j->lista()->recNo(), 0);
        // The second click, under the unmark caption, clears every mark and restores the mark
        // caption.
        j->btn_MarcaDesmarca->click();
        QVERIFY(j.vermelhas().isEmpty());
        QCOMPARE(j->btn_MarcaDesmarca->text(), marca);
    }

    // What the grid draws, the current row included: a marked line's text
    // in red, an unmarked one's in black, whatever the row's background.
    void marcasNaLinhaAtual()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l, QStringLiteral("I")));
        Janela j;
        j.importa(QStringLiteral("3"), extrato);
        QCOMPARE(j.linhas(), 4);
        QTableView *g = j->dbg_ImportacaoOFX;
        // Grabbing the viewport only gives drawn pixels once the window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(j.f));
        // The text pixels of a row's description: red ones and dark ones.
        const auto tinta = [g](int linha) {
            const QImage imagem = g->viewport()->grab().toImage();
            const QRect r = g->visualRect(g->model()->index(linha, 1)).adjusted(2, 2, -2, -2);
            int vermelhos = 0, escuros = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QColor c = imagem.pixelColor(x * imagem.devicePixelRatio(), y * imagem.devicePixelRatio());
                    if (c.red() > 150 && c.green() < 100 && c.blue() < 100)
                        ++vermelhos;
                    else if (c.red() < 100 && c.green() < 100 && c.blue() < 100)
                        ++escuros;
                }
            return std::pair{vermelhos, escuros};
        };
        // A marked row has red text and no dark pixels; an unmarked one the reverse. Each call
        // grabs the viewport again.
        const auto marcada = [&](int linha) { return tinta(linha).first > 0 && tinta(linha).second == 0; };
        const auto desmarcada = [&](int linha) { return tinta(linha).first == 0 && tinta(linha).second > 0; };
        j->btn_MarcaDesmarca->click();
        QCOMPARE(j->lista()->recNo(), 0);
        // Row 0 is current and selected, so its red text is checked against the selection
        // background.
        QVERIFY(g->selectionModel()->isSelected(g->model()->index(0, 1)));
        for (int i = 0; i < 4; ++i)
            QVERIFY2(marcada(i), qPrintable(QString::number(i)));
        // The current line clicked: unmarked, and drawn so.
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 1)).center());
        QCOMPARE(j.vermelhas(), (QList<int>{1, 2, 3}));
        QVERIFY(desmarcada(0));
        for (int i = 1; i < 4; ++i)
            QVERIFY2(marcada(i), qPrintable(QString::number(i)));
        // Reconciled: the three marked lines are stored, not the first.
        CaixaMensagemRoteirizada caixa;
        // The window reconciles only rows 1 to 3, so the counter goes from 500 to 503 and no
        // stored memo is the first row's.
        j->btn_Conciliacao->click();
        QCOMPARE(l.contadorArmazenado(), qint64(503));
        const QStringList guardados = l.armazenados();
        QCOMPARE(guardados.size(), 3);
        for (const QString &guardado : guardados)
            QVERIFY2(!guardado.contains(QStringLiteral("PãO DE QUEIJO")), qPrintable(guardado));
    }

    void conciliaPelaJanela()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        Janela j;
        j.importa(QStringLiteral("3"), extrato);
        CaixaMensagemRoteirizada caixa;
        // Nothing marked: its message, the list as it was.
        j->btn_Conciliacao->click();
        // With nothing marked, the window shows its message and keeps the list, the grid and the
        // counter as they were.
        QCOMPARE(textos(caixa), QStringList{"Não Houve Lançamentos \rpara serem conciliados"});
        QCOMPARE(j->estado(), Estado::Listado);
        QCOMPARE(j.linhas(), 4);
        QVERIFY(j->dbg_ImportacaoOFX->isEnabled());
        QCOMPARE(l.contadorArmazenado(), qint64(500));
        caixa.limpa();
        // Each call toggles a row, so rows 0 to 2 end up marked.
        for (int i : {0, 1, 2})
            j->dbg_ImportacaoOFXCellClick(i);
        j->btn_Conciliacao->click();
        QCOMPARE(textos(caixa), QStringList{"Conciliação Bancária\rfeita com sucesso"});
        QCOMPARE(l.contadorArmazenado(), qint64(503));
        const QStringList guardados = l.armazenados();
        QCOMPARE(guardados.size(), 3);
        // The first stored entry is the first marked row, numbered 501, with its value repeated
        // and S in the settled field.
        QCOMPARE(guardados.at(0), QStringLiteral("501|05/01/2024|05/01/2024|PãO DE QUEIJO CAFé|45.90|45.90|D|S||0.00"));
        // Back to Ready for a new statement.
        QCOMPARE(j->estado(), Estado::Pronto);
        QVERIFY(j.entradas(true));
        QCOMPARE(j.linhas(), 0);
        // Success empties the list and the file field but keeps the account code for the next
        // statement. The mark button goes off, with its caption reset.
        QCOMPARE(j->edt_ArquivoOFX->text(), QString());
        QCOMPARE(j->edt_ContaCodigo->text(), QStringLiteral("3"));
        QVERIFY(!j->btn_MarcaDesmarca->isEnabled());
        QCOMPARE(j->btn_MarcaDesmarca->text(), QStringLiteral("Marca Todos"));
    }

    void falhaMantemALista()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        // Number 502 is taken beforehand, so the second of the four marked inserts collides.
        QVERIFY(l.lancamento(502, 5, -2, QStringLiteral("JA EXISTE")));
        Janela j;
        j.importa(QStringLiteral("3"), extrato);
        j->btn_MarcaDesmarca->click();
        CaixaMensagemRoteirizada caixa;
        l.m.mensagens.clear();
        j->btn_Conciliacao->click();
        // The database's own text through the data module; no success.
        QVERIFY(textos(caixa).isEmpty());
        QCOMPARE(l.m.mensagens.size(), 1);
        QVERIFY2(l.m.mensagens.first().texto.contains(QLatin1String("UNQ_MOVIMENTO_SEQUE"), Qt::CaseInsensitive),
                 qPrintable(l.m.mensagens.first().texto));
        // Only the entry made beforehand remains and the counter is still 500. The window stays
        // Listado with every mark in place, so the user can try again.
        QCOMPARE(l.armazenados().size(), 1);
        QCOMPARE(l.contadorArmazenado(), qint64(500));
        QCOMPARE(j->estado(), Estado::Listado);
        QCOMPARE(j.vermelhas(), (QList<int>{0, 1, 2, 3}));
    }

    void contaApagadaAntesDeGravar()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        Janela j;
        j.importa(QStringLiteral("3"), extrato);
        j->btn_MarcaDesmarca->click();
        // The account is deleted after the import, so the reconciliation's own lookup finds it
        // missing, stores nothing and keeps the list.
        QVERIFY(l.m.executa(QStringLiteral("delete from CONTA where CON_CODIGO = 3")));
        CaixaMensagemRoteirizada caixa;
        j->btn_Conciliacao->click();
        QCOMPARE(textos(caixa), QStringList{"Conta Não Cadastrada"});
        QVERIFY(l.armazenados().isEmpty());
        QCOMPARE(j->estado(), Estado::Listado);
    }

    void escolheArquivo()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        Janela j;
        j->edt_ArquivoOFX->setText(QStringLiteral("antes.ofx"));
        // The zero-delay timer fires inside the file dialog's modal loop. A rejected dialog leaves
        // the field as it was.
        QTimer::singleShot(0, j.f, [&j] { j->OpdOFX->reject(); });
        j->sbt_EscolheArquivoOFXClick();
        QCOMPARE(j->edt_ArquivoOFX->text(), QStringLiteral("antes.ofx"));  // a cancelled dialog keeps it
        QTimer::singleShot(0, j.f, [&j, this] {
            // Typed into the dialog's name field, as a user would.
            auto *nome = j->OpdOFX->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!nome) {
                j->OpdOFX->reject();
                return;
            }
            nome->setText(extrato);
            static_cast<QDialog *>(j->OpdOFX)->accept();
        });
        j->sbt_EscolheArquivoOFXClick();
        QCOMPARE(j->edt_ArquivoOFX->text(), extrato);
    }

    // A file typed into the chooser and taken by Enter: its completion
    // list leaves with the chooser, and the first click on Importar imports.
    void arquivoDigitadoUmCliqueImporta()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l));
        Janela j;
        // The window must be active before the dialog opens, so that focus and keys follow as they
        // do for a user.
        QApplication::setActiveWindow(j.f);
        QVERIFY(QTest::qWaitForWindowActive(j.f));
        j->edt_ContaCodigo->setText(QStringLiteral("3"));
        bool lista = false;
        QTimer::singleShot(0, j.f, [&j, &lista, this] {
            QFileDialog *escolha = j->OpdOFX;
            // Whatever happens, the test goes on.
            QTimer::singleShot(5000, escolha, [escolha] { escolha->reject(); });
            auto *nome = escolha->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            if (!nome || !QTest::qWaitForWindowExposed(escolha))
                return;
            QApplication::setActiveWindow(escolha);
            nome->setFocus();
            // All but the last character are typed, then a short wait lets the completion list
            // appear.
            QTest::keyClicks(nome, extrato.chopped(1));
            QTest::qWait(200);
            lista = QApplication::activePopupWidget() != nullptr;   // the completion list is up
            // The last key and Enter go to the completion list when it is up, or else to the name
            // field.
            QWidget *teclas = lista ? QApplication::activePopupWidget() : nome;
            QTest::keyClicks(teclas, extrato.right(1));
            QTest::keyClick(teclas, Qt::Key_Return);
        });
        j->sbt_EscolheArquivoOFXClick();
        QVERIFY(!j->OpdOFX->isVisible());
        QCOMPARE(j->edt_ArquivoOFX->text(), extrato);
        QVERIFY(lista);
        // No popup may outlive the dialog, or it would swallow the next click.
        QVERIFY(!QApplication::activePopupWidget());
        // A click as the window system brings it, through the window.
        QPushButton *importar = j->btn_ImportaArquivoOFX;
        // The click goes through the window handle, the way the window system delivers it, instead
        // of straight to the button. QTRY_COMPARE waits while the events it causes are processed.
        QTest::mouseClick(j->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                          importar->mapTo(j.f.data(), importar->rect().center()));
        QTRY_COMPARE(j->estado(), Estado::Listado);
        QVERIFY(j.linhas() > 0);
    }

    void cancelaESai()
    {
        LancamentoTeste l;
        QVERIFY(prepara(l, QStringLiteral("I")));
        Janela j;
        j.importa(QStringLiteral("3"), extrato);
        j->btn_MarcaDesmarca->click();
        QCOMPARE(j->btn_MarcaDesmarca->text(), QStringLiteral("Deselect All"));
        // Cancel empties the list and the file field, resets the caption in the current language,
        // and stores nothing.
        j->btn_Cancelar->click();
        QCOMPARE(j->estado(), Estado::Pronto);
        QCOMPARE(j.linhas(), 0);
        QCOMPARE(j->edt_ArquivoOFX->text(), QString());
        QCOMPARE(j->btn_MarcaDesmarca->text(), QStringLiteral("Select All"));
        QVERIFY(l.armazenados().isEmpty());
        // Exit: the main window's button on again, the scratch list closed.
        j.importa(QStringLiteral("3"), extrato);
        QVERIFY(!j.botao->isEnabled());
        j->sbt_ImportacaoOFXSair->click();
        QVERIFY(j.botao->isEnabled());
        QVERIFY(!j->isVisible());
        // Exiting hides the window, enables the main window's button again and closes the scratch
        // list.
        QVERIFY(!j->lista()->isActive());
    }
};

// QTEST_MAIN supplies the QApplication the window, the file dialog and the pixel grabs need.
QTEST_MAIN(TestFrmImportacaoOFX)
#include "tst_frmimportacaoofx.moc"
