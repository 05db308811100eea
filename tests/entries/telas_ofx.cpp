// Pictures of the bank reconciliation window for a look by hand: Ready
// with an account chosen, and a statement listed with rows marked, in the
// language given (P by default), saved as PNG files.
//
//     telas_conciliacao <folder> [language]

#include "lancamentoteste.h"
#include "ofxteste.h"

#include "entries/frmimportacaoofx.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString idioma = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("P");
    LancamentoTeste t;
    if (!t.cria())
        return 1;
    t.m.executa(QStringLiteral("insert into CONTA (CON_CODIGO, CON_NOME) values (3, 'BANCO DO BAIRRO')"));
    IdiomaAtual = idioma;

    auto *f = new TfrmImportacaoOFX;
    f->show();
    f->edt_ContaCodigo->setText(QStringLiteral("3"));
    f->sbt_MovimentoContaPesquisaClick();
    f->edt_ArquivoOFX->setText(OfxTeste::amostra(QStringLiteral("extrato-sgml102-cp1252.ofx")));
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/conciliacao-pronta-") + idioma + QStringLiteral(".png"));

    f->btn_ImportaArquivoOFXClick();
    f->dbg_ImportacaoOFXCellClick(0);
    f->dbg_ImportacaoOFXCellClick(2);
    app.processEvents();
    f->grab().save(pasta + QStringLiteral("/conciliacao-lista-") + idioma + QStringLiteral(".png"));
    delete f;
    return 0;
}
