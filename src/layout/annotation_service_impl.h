// The layout layer's layout and annotation objects behind the annotation service.
#pragma once

// Installs the service for the lower layers (start-up).
void install_annotation_service();
