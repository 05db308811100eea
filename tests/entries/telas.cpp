// Pictures of the entry form for a look by hand: a sorted list and the
// editor open, in the language given (P by default), saved as PNG files.
//
//     telas_lancamentos <folder> [language]

#include "lancamentoteste.h"

#include "entries/frmindicadatamovimentodataefetivacaoduplicar.h"
#include "entries/frmmovimentocadastra.h"

#include <QApplication>
#include "core/moneyedit.h"
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The folder defaults to /tmp and the language to P when not given.
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString idioma = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("P");
    LancamentoTeste t;
    if (!t.cria())
        return 1;
    // The language is set after cria, which resets it to P.
    IdiomaAtual = idioma;
    // Six entries of account 5 whose days run from 40 before today to 12 after; only entry 4
    // carries bytes in MOV_IMAGEM1.
    t.lancamento(1, 5, -40, QStringLiteral("SALARIO DE ABRIL"), "C", "S", -38, 5200.0);
    t.lancamento(2, 5, -20, QStringLiteral("ALUGUEL DO APARTAMENTO 2/12 PARC"), "D", "S", -20, 1850.0);
    t.lancamento(3, 5, -3, QStringLiteral("CONTA DE LUZ"), "D", "N", -1, 312.47);
    t.lancamento(4, 5, 0, QStringLiteral("SUPERMERCADO"), "D", "N", 0, 684.9, QByteArray("jpeg"));
    t.lancamento(5, 5, 2, QStringLiteral("RENDIMENTO POUPANCA"), "C", "N", 5, 41.3);
    t.lancamento(6, 5, 12, QStringLiteral("ESCOLA DAS CRIANCAS"), "D", "N", 12, 1290.0);
    // The counter is set to 6, the highest number written, before the form opens.
    t.contador(6);

    auto *f = new TfrmMovimentoCadastra;
    f->show();
    f->edt_ContaCodigo->setText(QStringLiteral("5"));
    f->sbt_MovimentoContaPesquisaClick();
    // Two clicks on the title of column 5; the picture shows the list in the order left after the
    // second.
    f->dbg_MovimentoPesquisaTitleClick(5);
    f->dbg_MovimentoPesquisaTitleClick(5);
    // Pending paints and layouts run before the grab, or the picture could show the form before
    // its last changes.
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/lancamentos-lista-") + idioma + QStringLiteral(".png"));

    f->sbt_MovimentoIncluirClick();
    // The editor is filled for 3 instalments, with values in the comma decimal form.
    f->edt_MovimentoParceLas->setText(QStringLiteral("3"));
    f->edt_MovimentoSubCategoria->setText(QStringLiteral("3"));
    f->edt_MovimentoCategoria->setText(QStringLiteral("7"));
    f->edt_MovimentoDescricao->setText(QStringLiteral("ALUGUEL DA GARAGEM"));
    f->edt_MovimentoValorPrevisto->setText(QStringLiteral("250,00"));
    f->edt_MovimentoValorRealizado->setText(QStringLiteral("250,00"));
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/lancamentos-editor-") + idioma + QStringLiteral(".png"));
    // The new entry is dropped before Editar, so the third picture shows the current row being
    // changed.
    f->sbt_MovimentoCancelarClick();
    f->sbt_MovimentoEditarClick();
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/lancamentos-alteracao-") + idioma + QStringLiteral(".png"));
    f->sbt_MovimentoCancelarClick();

    // The find panel by value, and the duplicate dialog with a row's values.
    f->sbt_MovimentoPesquisarClick();
    // The value search is given a range from 100 to 2000 before its picture.
    f->rb_MovimentoPesquisaPorValor->click();
    f->edt_MovimentoPesquisaPorValorInicial->setText(QStringLiteral("100,00"));
    f->edt_MovimentoPesquisaPorValorFinal->setText(QStringLiteral("2.000,00"));
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/lancamentos-pesquisa-valor-") + idioma + QStringLiteral(".png"));
    f->rb_MovimentoPesquisaPorSubCategoria->click();
    f->edt_MovimentoPesquisaPorSubCategoria->setText(QStringLiteral("3"));
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/lancamentos-pesquisa-subcategoria-") + idioma + QStringLiteral(".png"));
    auto *d = new TfrmIndicaDataMovimentoDataEfetivacaoDuplicar(f);
    // The dialog is given 123450 cents and 99 cents, that is 1234,50 and 0,99.
    d->DefineValores(Money::fromCents(123450), Money::fromCents(99));
    d->show();
    app.processEvents();
    d->grab().save(pasta + QStringLiteral("/lancamentos-duplicar-") + idioma + QStringLiteral(".png"));
    d->sbt_DuplicarCancelarClick();
    delete f;
    return 0;
}
