#pragma once

#include <functional>

class Report;
class QWidget;

// Counts a report's pages once (TextoTotalPaginas) and shows it in the
// modal preview, from which the user prints or saves it.
void MostraRelatorio(Report &relatorio, QWidget *parent = nullptr);

// Shows a prepared report; the preview by default. Tests take the report
// instead. An empty function brings the preview back.
using VisualizaRelatorio = std::function<void(Report &relatorio, QWidget *parent)>;
void DefineVisualizacaoRelatorio(VisualizaRelatorio visualiza);
