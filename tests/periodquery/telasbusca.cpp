// Saves pictures of the period query window with its search panel open:
// the amount option chosen, and a description found and asked about, in
// Portuguese and English, over the book of edicaoteste.h:
// telas_buscaperiodo [folder]
#include "tests/periodquery/buscateste.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    for (const char *codigo : {"P", "I"}) {
        const QString idioma = QLatin1String(codigo);
        BuscaTeste t;
        if (!t.prepara(idioma))  // the book without its thousand-million entry
            return 1;
        TfrmMovimentoConsultaPeriodo *j = t.j;
        t.abreCom(QStringLiteral("rb_MovimentoPesquisaPorValor"));
        t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorValorInicial"))->setText(QStringLiteral("55,00"));
        t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorValorFinal"))->setText(QStringLiteral("70,00"));
        QCoreApplication::processEvents();
        j->grab().save(pasta + QStringLiteral("/i21s-%1.png").arg(idioma));
        // The first match shown while its question is asked.
        QPixmap achado;
        {
            CaixaMensagemRoteirizada caixa;
            DefineRoteiroCaixaMensagem([&](const ChamadaCaixaMensagem &c) {
                if (c.tipo == 36 && achado.isNull()) {
                    QCoreApplication::processEvents();
                    achado = j->grab();
                    return 6;
                }
                return c.tipo == 36 ? 6 : 1;
            });
            t.w<QRadioButton>(QStringLiteral("rb_MovimentoPesquisaPorDescricao"))->click();
            t.w<QLineEdit>(QStringLiteral("edt_MovimentoPesquisaPorDescricao"))->setText(QStringLiteral("ALUGUEL"));
            t.pesquisa();
            DefineRoteiroCaixaMensagem({});
        }
        achado.save(pasta + QStringLiteral("/i21s-achado-%1.png").arg(idioma));
    }
    return 0;
}
