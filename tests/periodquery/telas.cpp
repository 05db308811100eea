// Saves pictures of the period query window, as shown on a fresh database,
// in Portuguese and in Italian: telas_consultaperiodo [folder]
#include "tests/periodquery/consultaperiodoteste.h"

#include <QApplication>
#include <QPixmap>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QString pasta = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    CaixaMensagemRoteirizada caixa;
    for (const QString &idioma : {QStringLiteral("P"), QStringLiteral("T"), QStringLiteral("E")}) {
        ConsultaPeriodoTeste t;
        if (!t.cria())
            return 1;
        TfrmMovimentoConsultaPeriodo *j = t.mostra(QDate(2026, 12, 14), idioma);
        j->grab().save(pasta + QStringLiteral("/consultaperiodo-%1.png").arg(idioma));
    }
    return 0;
}
