// The layout layer's dimensions and revision marks behind the annotation service.
#pragma once

// Installs the service for the lower layers (start-up).
void install_annotation_service();
