#include "protocol/service_reply.h"

#include <nlohmann/json.hpp>

namespace relay {

const FormPart *ServiceRequest::part(const std::string &name) const
{
    for (const auto &p : parts) {
        if (p.name == name)
            return &p;
    }
    return nullptr;
}

std::string errorBody(const std::string &type, const std::string &message)
{
    nlohmann::json j = {{"error", {{"message", message}, {"type", type}}}};
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

ServiceReply errorReply(int status, const std::string &type, const std::string &message)
{
    return jsonReply(status, errorBody(type, message));
}

ServiceReply jsonReply(int status, std::string body)
{
    ServiceReply r;
    r.status = status;
    r.contentType = "application/json";
    r.body = std::move(body);
    return r;
}

} // namespace relay
