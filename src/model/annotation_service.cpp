// The installed dimension and revision mark service.
#include "model/annotation_service.h"

#include <utility>

namespace
{

AnnotationService* installed = nullptr;

} // namespace

AnnotationService* installAnnotationService(AnnotationService* service)
{
    return std::exchange(installed, service);
}

AnnotationService* annotationService()
{
    return installed;
}
